#!/bin/sh
# The Debian package as a school's machine receives it: the program and everything the desktop
# needs in their places below /usr, owned by root with Debian's permissions; the libraries found
# by dpkg-shlibdeps among its dependencies, with the exact Qt it was built against; the version
# the program itself prints; a program built with Debian's hardening; a manual page that
# documents every option of the program's own help; the licences' full texts; and nothing lintian
# calls an error.
# Usage: package_test.sh <galaxy-rotation_<version>_<architecture>.deb>
set -eu
[ $# -eq 1 ] || { echo "usage: package_test.sh <deb>"; exit 2; }
deb=$1
fail() { echo "FAILED: $*"; exit 1; }
[ -f "$deb" ] || fail "no package $deb"
for tool in dpkg-deb dpkg-query lintian readelf man; do
    command -v "$tool" > /dev/null || fail "missing tool: $tool (run tools/setup.sh)"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { dpkg-deb --field "$deb" "$1"; }

[ "$(field Package)" = galaxy-rotation ] || fail "the package is called $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] \
    || fail "architecture $(field Architecture), not the machine's"
version=$(field Version)
[ "$(basename "$deb")" = "galaxy-rotation_${version}_$(field Architecture).deb" ] \
    || fail "the file name $(basename "$deb") does not follow Debian's name_version_arch.deb"

# Every path, its owner and its mode, as dpkg will unpack them.
dpkg-deb --contents "$deb" > "$work/contents"
paths="$work/paths"
awk '{ print $6 }' "$work/contents" | sed 's|^\./|/|; s|/$||' > "$paths"
for path in \
    /usr/bin/galaxy-rotation \
    /usr/share/applications/galaxy-rotation.desktop \
    /usr/share/icons/hicolor/scalable/apps/galaxy-rotation.svg \
    /usr/share/mime/packages/galaxy-rotation-session.xml \
    /usr/share/man/man1/galaxy-rotation.1.gz \
    /usr/share/doc/galaxy-rotation/copyright \
    /usr/share/doc/galaxy-rotation/changelog.gz \
    /usr/share/doc/galaxy-rotation/Anleitung.pdf \
    /usr/share/doc/galaxy-rotation/Handreichung-Lehrkraefte.pdf \
    /usr/share/doc/galaxy-rotation/User-Guide.pdf \
    /usr/share/doc/galaxy-rotation/Teachers-Guide.pdf \
    /usr/share/doc/galaxy-rotation/Installation-in-der-Schule.md.gz \
    /usr/share/galaxy-rotation/galaxies/NGC3198.txt \
    /usr/share/galaxy-rotation/galaxies/NGC2403.txt \
    /usr/share/galaxy-rotation/galaxies/DDO154.txt
do
    grep -qx "$path" "$paths" || fail "$path is not in the package"
done
# Anything outside /usr would be written over the school's own files.
outside=$(grep -v -e '^/usr$' -e '^/usr/' -e '^$' "$paths" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
not_root=$(awk '$2 != "root/root" { print $6 " " $2 }' "$work/contents")
[ -z "$not_root" ] || fail "not owned by root: $not_root"
# Directories and the program 755, every other file 644: nobody else may change what root runs.
bad_modes=$(awk '
    $1 ~ /^d/ && $1 != "drwxr-xr-x" { print $6 " " $1 }
    $1 ~ /^-/ && $6 == "./usr/bin/galaxy-rotation" && $1 != "-rwxr-xr-x" { print $6 " " $1 }
    $1 ~ /^-/ && $6 != "./usr/bin/galaxy-rotation" && $1 != "-rw-r--r--" { print $6 " " $1 }
    $1 !~ /^[-d]/ { print $6 " " $1 }' "$work/contents")
[ -z "$bad_modes" ] || fail "unexpected modes: $bad_modes"

# Depends as dpkg-shlibdeps worked it out from the program's libraries, with the versions it was
# built against, beside what no linker sees.
depends=$(field Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libalglib libc6 libstdc++6; do
    printf '%s\n' "$depends" | tr ',' '\n' | grep -q "^ *${library}[0-9.]* (>= [0-9]" \
        || fail "Depends lacks $library with a version: $depends"
done
printf '%s\n' "$depends" | tr ',' '\n' | grep -qx ' *fonts-liberation2' \
    || fail "Depends lacks the layout's font: $depends"
# The program uses Qt's private API (the zoom), which holds for the one Qt version it was built
# against: the upstream version of the qt6-base-dev it was built with, without epoch, Debian's
# revision and the +dfsg of the repacked sources.
qt_dev=$(dpkg-query -W -f='${Version}' qt6-base-dev) || fail "qt6-base-dev is not installed"
qt_version=$(printf '%s\n' "$qt_dev" | sed 's/^[0-9]*://; s/-[^-]*$//; s/[+~].*$//')
printf '%s\n' "$qt_version" | grep -qx '[0-9][0-9]*\.[0-9][0-9]*\.[0-9][0-9]*' \
    || fail "no Qt version in qt6-base-dev's $qt_dev"
printf '%s\n' "$depends" | tr ',' '\n' | grep -qx " *qt6-base-abi (= $qt_version)" \
    || fail "Depends lacks qt6-base-abi (= $qt_version): $depends"
recommends=$(field Recommends)
for package in qt6-translations-l10n qt6-wayland; do
    printf '%s\n' "$recommends" | tr ',' '\n' | grep -qx " *$package" \
        || fail "Recommends lacks $package: $recommends"
done
[ "$(field Section)" = science ] || fail "section $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no maintainer"

# The program as packaged: stripped, and it still runs and names the package's version.
dpkg-deb --extract "$deb" "$work/root"
program="$work/root/usr/bin/galaxy-rotation"
! readelf --section-headers "$program" | grep -q '\.symtab' || fail "the program is not stripped"
printed=$("$program" --version) || fail "the packaged program does not run"

# Debian's hardening (dpkg-buildflags, hardening=+all), seen in the packaged program as
# hardening-check sees it: a position-independent executable, relocations read-only after they
# are bound at start (relro and BIND_NOW), the stack protector, and glibc's checked functions of
# _FORTIFY_SOURCE.
LC_ALL=C readelf --file-header "$program" | grep -q '^ *Type: *DYN ' \
    || fail "the program is not a position-independent executable"
LC_ALL=C readelf --program-headers "$program" | grep -q ' GNU_RELRO ' \
    || fail "the program has no read-only relocations (relro)"
LC_ALL=C readelf --dynamic "$program" > "$work/dynamic"
grep -q '(FLAGS) .*BIND_NOW' "$work/dynamic" || grep -q '(FLAGS_1) .*NOW' "$work/dynamic" \
    || fail "the program's relocations are not bound at start (BIND_NOW)"
grep -q '(FLAGS_1) .*PIE' "$work/dynamic" || fail "the program is not marked PIE"
LC_ALL=C readelf --wide --dyn-syms "$program" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }' \
    | sort -u > "$work/imports"
grep -qx '__stack_chk_fail' "$work/imports" || fail "the program has no stack protector"
# Where the compiler knows an object's size it calls the checked function, elsewhere the plain one,
# so both appear; none checked means _FORTIFY_SOURCE was off (the core's assertion message, an
# fprintf, is checked in a hardened build).
grep -q '^__.*_chk$' "$work/imports" || fail "the program calls none of glibc's checked functions"
[ "$printed" = "galaxy-rotation $version" ] \
    || fail "the program prints \"$printed\", the package says version $version"

# The manual page: compressed, with the version in its header, and every option the program's
# own help lists spelled as the manual writes options.
page="$work/root/usr/share/man/man1/galaxy-rotation.1.gz"
gzip --test "$page" || fail "the manual page is not gzip data"
zcat "$page" > "$work/page"
grep -q "^\.TH GALAXY-ROTATION 1 .*\"galaxy-rotation $version\"" "$work/page" \
    || fail "the manual page's header does not name version $version"
# The manual is German: the German help is compared with it.
help=$("$program" --language de --help)
options=$(printf '%s\n' "$help" | sed -n 's/^  -\(.\), --\([a-z-]*\).*/\1 \2/p')
[ -n "$options" ] || fail "no options found in the program's --help"
printf '%s\n' "$options" > "$work/options"
while read -r short long; do
    grep -q "^\.BR \\\\-$short \", \" \\\\-\\\\-$long" "$work/page" \
        || fail "the manual page does not document -$short, --$long"
done < "$work/options"
grep -q '^\.I Sitzungsdatei$' "$work/page" || fail "the manual page does not document the session file"
# The English help, from the translation built into the packaged program, lists the same options.
english=$("$program" --language en --help)
printf '%s\n' "$english" | grep -q '^Usage: galaxy-rotation' || fail "--language en --help is not English"
[ "$(printf '%s\n' "$english" | sed -n 's/^  -\(.\), --\([a-z-]*\).*/\1 \2/p')" = "$options" ] \
    || fail "the English help lists other options than the German one"
complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 > /dev/null) \
    || fail "man cannot format the manual page: $complaints"
[ -z "$complaints" ] || fail "groff complains about the manual page: $complaints"

copyright="$work/root/usr/share/doc/galaxy-rotation/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not in Debian's machine-readable format"
grep -qx 'Files: \*' "$copyright" || fail "the copyright file has no Files: * paragraph"
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file does not name GPL-3+"
grep -qx 'License: CC-BY-4.0' "$copyright" || fail "the copyright file does not name the observed curves' licence"
# The observed curves' licence in a paragraph of its own with its full text: CC BY 4.0 has no copy
# in /usr/share/common-licenses, so that is the whole legal code, headings to closing notice.
awk -v RS= '/^License: CC-BY-4.0\n/' "$copyright" > "$work/cc-by"
for heading in 'Creative Commons Attribution 4.0 International Public License' \
    'Section 1 -- Definitions.' 'Section 2 -- Scope.' 'Section 3 -- License Conditions.' \
    'Section 4 -- Sui Generis Database Rights.' \
    'Section 5 -- Disclaimer of Warranties and Limitation of Liability.' \
    'Section 6 -- Term and Termination.' 'Section 7 -- Other Terms and Conditions.' \
    'Section 8 -- Interpretation.' 'Creative Commons may be contacted at creativecommons.org.'
do
    grep -qx " *$heading" "$work/cc-by" || fail "the CC BY 4.0 paragraph lacks \"$heading\""
done
# Debian's format: an empty line ends a paragraph, so one inside a text is written " .".
! grep -n '^[[:space:]]\+$' "$copyright" || fail "the copyright file has lines of blanks alone"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" \
    || fail "the copyright file does not point to the licence's full text"

# lintian's errors fail the package; its warnings are printed for the person who reads the log.
lintian_status=0
lintian --tag-display-limit 0 "$deb" > "$work/lintian" 2>&1 || lintian_status=$?
grep '^W: ' "$work/lintian" || true
if grep -q '^E: ' "$work/lintian"; then
    grep '^E: ' "$work/lintian"
    fail "lintian reports errors"
fi
[ "$lintian_status" -eq 0 ] || { cat "$work/lintian"; fail "lintian ended with $lintian_status"; }

echo "package $(basename "$deb"): program, menu entry, icon, MIME type, manual page, copyright;"
echo "Depends: $depends"
