#!/bin/sh
# Runs a Windows program built here under Wine: wine-run.sh <prefix folder> <program.exe> [args]
# The program finds Qt's and MinGW's DLLs through WINEPATH and Qt's plugins beside Qt's DLLs, as
# in the build tree nothing is copied next to it. The prefix (Wine's C: drive and registry) is
# created on the first start; Wine's own messages are silenced unless WINEDEBUG says otherwise.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
mkdir -p "$1"
WINEPREFIX=$(cd "$1" && pwd)
export WINEPREFIX
shift
export WINEDEBUG=${WINEDEBUG:--all}
# No Wine Mono or Gecko dialogs while the prefix is made (the programs need neither), and no
# menu entries or file types of the installer's written into the Linux desktop.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
# GALAXY_WINE_BARE=1: no such help, for a program that must find everything beside itself (the
# portable folder, the installed program).
if [ "${GALAXY_WINE_BARE:-0}" != 1 ]; then
    windows_path() { printf 'Z:%s' "$1" | tr '/' '\\'; }
    path=$(windows_path "$QT_PREFIX/bin")
    for d in $MINGW_DLL_DIRS; do path="$path;$(windows_path "$d")"; done
    export WINEPATH="$path${WINEPATH:+;$WINEPATH}"
fi
# Qt's offscreen platform on Windows (the tests, the tool that draws the window's pictures) reads
# fonts from one folder only, this one; the program itself takes Windows' fonts and its own.
if [ -z "${QT_QPA_FONTDIR:-}" ]; then
    export QT_QPA_FONTDIR="Z:$(echo "${GALAXY_FONT_DIR:-/usr/share/fonts/truetype/liberation2}" | tr '/' '\\')"
fi
# Wine keeps the Linux environment's QT_* variables from Windows programs (meant for Linux's Qt,
# they would mislead a Windows Qt) and hands on WINEQT_* as QT_*, as it does WINEPATH as PATH: so
# the ones set for this run reach the program under their own names.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$name=\"\$$name\""
done
# A new prefix takes its Windows user locale (the number format Windows programs read) from the
# Linux locale of the first program started in it, for good; made here under the C locale, every
# prefix is English (en-US, a decimal point), the same for everyone who builds, whatever their
# own LANG.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    env -u LANGUAGE LC_ALL=C.UTF-8 LANG=C.UTF-8 wineboot --init > /dev/null 2>&1 || true
fi
exec wine "$@"
