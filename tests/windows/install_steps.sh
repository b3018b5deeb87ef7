# The steps the tests of the installer and the MSI share (sourced, POSIX sh). The caller sets
# `prefix` (the Wine prefix), `work` (a scratch folder) and `here` (tests/windows).
# Wine links the prefix's Desktop, Documents and the like to $HOME: a test's HOME of its own
# keeps what an install puts on "the desktop" out of the real one.
export HOME="$work/home"
mkdir -p "$HOME"
wine_run=$(cd "$here/../../tools/windows" && pwd)/wine-run.sh
# The program must find its DLLs and plugins beside itself, as on a school's computer.
export GALAXY_WINE_BARE=1
fail() { echo "FAILED: $*"; exit 1; }
wine() { "$wine_run" "$prefix" "$@"; }
# reg KEY [VALUE]: what Wine's reg.exe reads there (64-bit view), or fails.
reg() { if [ $# -eq 2 ]; then wine reg query "$1" /v "$2"; else wine reg query "$1" /ve; fi 2> /dev/null | tr -d '\r'; }
has_key() { wine reg query "$1" > /dev/null 2>&1; }
waitforwine() { WINEPREFIX="$prefix" wineserver -w; }
drive=$prefix/drive_c
user_profile=$drive/users/$(id -un)
roaming=$user_profile/AppData/Roaming
# A Windows log (UTF-16 with a byte-order mark) as UTF-8 lines.
read_log() { iconv -f UTF-16 -t UTF-8 "$1" | tr -d '\r'; }

# open_through_association SESSION: the session file opened as Explorer opens it (`start`, which
# asks the shell for the file type's open command), on a virtual X server;
# passes once the program that the association started has read the whole lesson: its recovery
# file (written two seconds after a lesson is loaded) holds the very bytes of the session beside
# the name of the file it belongs to. The
# program is then stopped with the prefix's Wine server, so its recovery file stays behind, as
# after a crash, for the uninstall to remove.
open_through_association() {
    cp "$1" "$drive/stunde.galaxie"
    waitforwine
    QT_QPA_PLATFORM= xvfb-run -a -s "-screen 0 1280x1024x24" sh -eu -c '
        wine_run=$1; prefix=$2; session=$3; recovery=$4
        "$wine_run" "$prefix" start "C:\\stunde.galaxie" > /dev/null 2>&1 || { echo "start failed"; exit 1; }
        for _ in $(seq 180); do
            for f in "$recovery"/*.galaxie; do
                # The recovery file is the session and the line that names the file it belongs
                # to ("savedAs").
                if [ -f "$f" ] && grep -v "^    \"savedAs\": " "$f" | cmp -s - "$session"; then
                    WINEPREFIX="$prefix" wineserver -k
                    exit 0
                fi
            done
            sleep 1
        done
        WINEPREFIX="$prefix" wineserver -k
        echo "no recovery file with the opened lesson after 180 s"
        exit 1
    ' sh "$wine_run" "$prefix" "$1" "$roaming/galaxy-rotation/galaxy-rotation/recovery" ||
        fail "a .galaxie file opened through the association did not open in the program"
    rm -f "$drive/stunde.galaxie"
}
