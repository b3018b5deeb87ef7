#!/bin/sh
# Signing as `make windows SIGN_CERT=… SIGN_KEY=…` does it: a throw-away code-signing certificate
# made here, the Windows edition laid out again with it (deploy.sh into a scratch folder), and
# every file that is to carry a signature checked with `osslsigncode verify` against that
# certificate: the program (in the portable folder), the installer, the uninstaller it installs
# (signed by makensis before it was packed; installed under Wine to be read), the MSI and the MSI
# of the opsi product. The build's own unsigned files, and a signed file changed by one byte,
# must fail the same check.
# Usage: signing_test.sh <Windows build folder> <Wine prefix to create>
set -eu
build=$(cd "$1" && pwd)
mkdir -p "$2"
prefix=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'WINEPREFIX="$prefix" wineserver -k 2> /dev/null || true; rm -rf "$work"' EXIT
rm -rf "$prefix"
# The edition is laid out again from the cache of the user's Qt for Windows, which install_steps.sh
# would look for in the test's own HOME.
export GALAXY_WINDOWS_CACHE="${GALAXY_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/galaxy-rotation/windows}"
. "$here/install_steps.sh"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Testschule Zertifikat/O=Testschule" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$work/key.pem" -out "$work/cert.pem" 2> /dev/null
verify() { osslsigncode verify -CAfile "$work/cert.pem" -in "$1" > "$work/verify.log" 2>&1; }

SIGN_CERT="$work/cert.pem" SIGN_KEY="$work/key.pem" "$here/../../tools/windows/deploy.sh" "$build" "$work/signed" > "$work/deploy.log" 2>&1 ||
    { cat "$work/deploy.log"; fail "deploy.sh with a certificate failed"; }
signed=$work/signed
for file in "galaxy-rotation-$version-windows-x64/galaxy-rotation.exe" "galaxy-rotation-$version-setup.exe" \
            "galaxy-rotation-$version-x64.msi" "galaxy-rotation-$version-opsi/CLIENT_DATA/galaxy-rotation-$version-x64.msi"; do
    verify "$signed/$file" || { cat "$work/verify.log"; fail "$file is not signed with the certificate"; }
done
mkdir "$work/zip" && (cd "$work/zip" && cmake -E tar xf "$signed/galaxy-rotation-$version-windows-x64.zip")
verify "$work/zip/galaxy-rotation-$version-windows-x64/galaxy-rotation.exe" || fail "the program in the zip is not signed"

# The check can fail: the unsigned build, and a signed installer with one byte changed.
for file in "galaxy-rotation-$version-windows-x64/galaxy-rotation.exe" "galaxy-rotation-$version-setup.exe" "galaxy-rotation-$version-x64.msi"; do
    ! verify "$build/$file" || fail "the unsigned $file passes the check"
done
cp "$signed/galaxy-rotation-$version-setup.exe" "$work/changed.exe"
printf 'X' | dd of="$work/changed.exe" bs=1 seek=70000 conv=notrunc 2> /dev/null
! verify "$work/changed.exe" || fail "a signed installer with a changed byte passes the check"

# The uninstaller, as the signed installer installs it.
wine "$signed/galaxy-rotation-$version-setup.exe" /S > /dev/null 2>&1 || fail "the signed installer did not install"
waitforwine
verify "$drive/Program Files/Galaxie-Rotation/uninstall.exe" || { cat "$work/verify.log"; fail "the installed uninstaller is not signed"; }
verify "$drive/Program Files/Galaxie-Rotation/galaxy-rotation.exe" || fail "the installed program is not signed"
echo "signing: the program, the installer, its uninstaller, the MSI and the opsi product's MSI verify with the test certificate; unsigned and changed files do not"
