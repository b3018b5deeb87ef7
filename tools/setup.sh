#!/bin/sh
# Installs the Debian packages the build and the tests need, and generates the locales the tests
# run under; nothing when all are present.
# As root it runs apt-get and locale-gen itself; otherwise it prints the commands to run and stops.
set -eu

PACKAGES="cmake ninja-build make g++ pkg-config qt6-base-dev qt6-base-private-dev libgl-dev libalglib-dev libpcg-cpp-dev \
libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 fontconfig libfontconfig-dev \
xvfb xauth xdotool imagemagick xclip desktop-file-utils time locales clang libclang-rt-14-dev \
qt6-wayland weston shared-mime-info libglib2.0-bin libxml2-utils qt6-translations-l10n \
dpkg-dev file lintian poppler-utils qt6-l10n-tools"
# `tools/setup.sh windows` (make windows): also the cross compiler, Wine, NSIS, wixl and msitools
# (the MSI), osslsigncode and openssl (signing, and its test's certificate) of the Windows edition.
if [ "${1:-}" = windows ]; then
    PACKAGES="$PACKAGES g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools \
binutils-mingw-w64-x86-64 wine wine64 nsis wixl msitools osslsigncode openssl"
fi

# `tools/setup.sh web` (make web): also Debian's emscripten and binaryen, which build the web
# edition, and Chromium with Node and its package manager, which test it. A Node that brings its
# own npm (NodeSource's) conflicts with Debian's npm package: npm is wanted only when missing.
if [ "${1:-}" = web ]; then
    PACKAGES="$PACKAGES emscripten binaryen chromium nodejs qt6-base-dev-tools"
    command -v npm > /dev/null || PACKAGES="$PACKAGES npm"
fi

# German and Turkish write a decimal comma, English a point: the number texts are tested under
# each of them as users run them; British English is the language of the translation.
LOCALES="de_DE.UTF-8 tr_TR.UTF-8 en_US.UTF-8 en_GB.UTF-8"

missing=""
for p in $PACKAGES; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing="$missing $p"
done

# `locale -a` writes "de_DE.utf8" for "de_DE.UTF-8".
installed_locales=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/-//g')
missing_locales=""
for l in $LOCALES; do
    wanted=$(echo "$l" | tr 'A-Z' 'a-z' | sed 's/-//g')
    echo "$installed_locales" | grep -qx "$wanted" || missing_locales="$missing_locales $l"
done

[ -z "$missing" ] && [ -z "$missing_locales" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    if [ -n "$missing" ]; then
        echo "Installing:$missing"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q
        # shellcheck disable=SC2086
        apt-get install -y -q --no-install-recommends $missing
    fi
    if [ -n "$missing_locales" ]; then
        echo "Generating locales:$missing_locales"
        # Listed in /etc/locale.gen, so that a later locale-gen or package upgrade keeps them.
        for l in $missing_locales; do
            if grep -q "^# *$l UTF-8" /etc/locale.gen; then
                sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
            elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
                echo "$l UTF-8" >> /etc/locale.gen
            fi
        done
        locale-gen
    fi
else
    [ -z "$missing" ] || {
        echo "These Debian packages are missing:$missing"
        echo "Install them with:"
        echo "    sudo apt-get install -y --no-install-recommends$missing"
    }
    [ -z "$missing_locales" ] || {
        echo "These locales are missing:$missing_locales"
        echo "Generate them with (after installing the package locales):"
        for l in $missing_locales; do
            echo "    sudo sed -i 's/^# *$l UTF-8/$l UTF-8/' /etc/locale.gen"
        done
        echo "    sudo locale-gen"
    }
    exit 1
fi
