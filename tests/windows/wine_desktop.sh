#!/bin/sh
# Makes every program of a Wine prefix open inside one virtual desktop of the given size, a
# single X window in which Wine itself places, activates and focuses the program's windows.
# Without it, on an X server with no window manager (Xvfb), Wine's top-level window never becomes
# the active one: the pointer's moves reach it, but a press only focuses the button, it does not
# press it. A program started by `wine` in such a prefix still returns its own exit code.
# Usage: wine_desktop.sh <Wine prefix> <width>x<height>
set -eu
wine_run=$(cd "$(dirname "$0")/../../tools/windows" && pwd)/wine-run.sh
"$wine_run" "$1" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f > /dev/null
"$wine_run" "$1" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$2" /f > /dev/null
# This prefix's Wine server, started here without a display, must be gone before a program is
# started in it on an X server: a server of another display would make that start fail.
WINEPREFIX=$(cd "$1" && pwd) wineserver -w
