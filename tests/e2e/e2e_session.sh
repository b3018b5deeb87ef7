#!/bin/sh
# One run of the real program under a virtual X server (started by e2e_test.sh inside
# with_x_server.sh), driven as a person would: clicks and keys, each followed by a wait for what it must
# show. Screenshots are $work/TAG-*.png, the layout's place on the screen $work/TAG-origin.
# Usage: e2e_session.sh <galaxy-rotation> <work folder> <tag> <png_pixels>
set -eu
program=$1
work=$2
tag=$3
pixels=$4
zoom=${ZOOM:-1}
. "$(dirname "$0")/drive.sh"

# The recovery file of the running program holds N measurements.
recovery_holds() {
    for f in "$XDG_DATA_HOME"/galaxy-rotation/galaxy-rotation/recovery/*.galaxie; do
        [ -f "$f" ] && [ "$(grep -c '"speed"' "$f")" -eq "$1" ] && return 0
    done
    return 1
}

# measure X Y N: a press on the face-on view's pixel (X, Y), the N-th mark.
measure() {
    press $((8 + $1)) $((8 + $2))
    await "mark $3 on the view" view_marks_are "$3"
}

# The layout lies where the picture of the info box is found, at (21, 16) in the layout.
start "$tag" --seed 2026
await "info box" info_box_shown
settle
shot "$tag-opening"
read -r fx fy <<FOUND
$("$pixels" find "$work/$tag-opening.png" main-info "$zoom")
FOUND
LX=$((fx - 21 * zoom))
LY=$((fy - 16 * zoom))
echo "$LX $LY" > "$work/$tag-origin"

# "Infobox schließen", then "Rotationsgeschwindigkeiten ermitteln".
begin_measuring() {
    press 508 692
    await "3D view" info_box_gone
    settle
    shot "$tag-start"
    press 280 679
    await "face-on view" box_changed "$tag-start" 8 8 600 601
    settle
}

if [ "$tag" = recovered ]; then
    # A power cut in the middle of a lesson: three measurements, then the program killed
    # without a chance to save; started again, it offers the lesson back.
    begin_measuring
    measure 332 268 1
    measure 364 236 2
    measure 427 173 3
    await "three dots on the rotation chart" chart_dots_are 3
    await "recovery file with the three measurements" recovery_holds 3
    settle
    shot "$tag-before"
    kill -KILL "$pid"
    await "end of the killed program" ended "$tag"
    # Without a window manager the window opens where it did before, the question above it.
    start "$tag-again" --seed 2026
    await "the offer to recover" window_named "^Wiederherstellen"
    settle
    echo "$LX $LY" > "$work/$tag-again-origin"
    shot "$tag-offered"
    focus_window_named "^Wiederherstellen"
    xdotool key alt+w   # "Wiederherstellen"
    await "three dots after the recovery" chart_dots_are 3
    await "the offer closed" has_windows 1
    settle
    shot "$tag-after"
    end_asked "$tag-again"   # the lesson restored is in no file
    exit 0
fi

if [ "$tag" = restored ]; then
    # Three points saved as klasse.galaxie, two more, then the program killed. The next start
    # opens klasse.galaxie and restores the killed lesson: it is a lesson in no file, so Ctrl+S
    # asks for a name (cancelled here) and the opened file stays as it was. In the restored
    # lesson the comparison window is used, its greyed Υ box pressed, and the zoom changed
    # through the menu: the program must live on.
    begin_measuring
    measure 332 268 1
    measure 364 236 2
    measure 427 173 3
    save_through_menu u "Sitzung speichern unter" "$work/klasse.galaxie" "$work/klasse.galaxie"
    cp "$work/klasse.galaxie" "$work/klasse-saved.galaxie"
    measure 460 300 4
    measure 300 140 5
    await "recovery file with the five measurements" recovery_holds 5
    kill -KILL "$pid"
    await "end of the killed program" ended "$tag"
    start "$tag-again" "$work/klasse.galaxie"
    await "the offer to recover" window_named "^Wiederherstellen"
    settle
    shot "$tag-offered"
    focus_window_named "^Wiederherstellen"
    xdotool key alt+w                  # "Wiederherstellen"
    await "the offer closed" has_windows 1
    await "five marks after the recovery" view_marks_are 5
    main_title="^Rotationsgeschwindigkeiten in einer Galaxienscheibe"
    focus_window_named "$main_title"
    xdotool key ctrl+s                 # asks for a name: the lesson has no file
    await "dialog asking for a name" window_named "^Sitzung speichern unter\$"
    settle
    shot "$tag-save-dialog"
    focus_window_named "^Sitzung speichern unter\$"
    xdotool key Escape
    await "the dialog closed" has_windows 1
    press 767 44                       # the keyboard back to the window: the heading of the density panel
    xdotool key alt+u
    await "open menu \"Auswertung\"" has_windows 2
    xdotool key v                      # "Vergleich mit beobachteten Galaxien …"
    await "comparison window" window_named "^Vergleich mit beobachteten Galaxien\$"
    settle
    cw=$(xdotool search --all --onlyvisible --pid "$pid" --name "^Vergleich mit beobachteten Galaxien\$" | head -n 1)
    echo "$cw" > "$work/$tag-comparison"
    shot "$tag-comparison-window"
    eval "$(xdotool getwindowgeometry --shell "$cw")"
    # The Υ box, greyed while no galaxy is chosen (E2E_UPSILON_BOX: its place in the window),
    # pressed: the press that makes Qt's hidden desktop widget.
    set -- ${E2E_UPSILON_BOX:-254 395}
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    # "Ansicht" → "Vergrößerung" → "125 %", from the main window's menu bar by the mouse (the
    # keyboard may be in the comparison window): the window is built anew at that factor.
    before=$(xdotool search --all --onlyvisible --pid "$pid" --name "$main_title" | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$before")"
    open_before=$(windows)
    xdotool mousemove $((X + 188)) $((Y + 10)) click 1
    await "open menu \"Ansicht\"" has_windows $((open_before + 1))
    xdotool key v Down Return
    rebuilt() {
        ! ended "$tag-again" &&
            now_main=$(xdotool search --all --onlyvisible --pid "$pid" --name "$main_title" | head -n 1) &&
            [ -n "$now_main" ] && [ "$now_main" != "$before" ]
    }
    await "main window built anew at 125 %" rebuilt
    settle
    shot "$tag-zoomed"
    ended "$tag-again" || echo alive > "$work/$tag-alive"
    # "Datei" → "Beenden": the restored lesson is in no file, so it asks.
    eval "$(xdotool getwindowgeometry --shell "$now_main")"
    open_before=$(windows)
    xdotool mousemove $((X + 20)) $((Y + 10)) click 1
    await "open menu \"Datei\"" has_windows $((open_before + 1))
    xdotool key b
    await "question or end" question_or_end "$tag-again"
    if ended "$tag-again"; then
        echo "$tag-again" > "$work/$tag-again-ended-unasked"
    else
        focus_window_named "nderungen speichern"
        xdotool key alt+v              # "Verwerfen"
        ends "$tag-again"
    fi
    exit 0
fi

if [ "$tag" = compared ]; then
    # A class compares: fifteen points, the automatic fit, NGC 3198, Kepler and a fitted halo,
    # all through the menu and the keys of the comparison window; then "Clipboard".
    begin_measuring
    n=0
    for p in "320 300" "340 300" "360 300" "380 300" "400 300" "420 300" "440 300" \
             "460 300" "480 300" "500 300" "300 260" "300 220" "300 180" "300 140" "300 100"; do
        n=$((n + 1))
        set -- $p
        measure "$1" "$2" "$n"
    done
    xdotool key alt+u                                    # "Auswertung"
    await "open menu \"Auswertung\"" has_windows 2
    xdotool key a                                        # "Kurve automatisch anpassen"
    await "the fit's result" window_named "^Kurve automatisch anpassen\$"
    settle
    shot "$tag-fitted"
    focus_window_named "^Kurve automatisch anpassen\$"
    xdotool key Return
    await "the result closed" has_windows 1
    press 270 505                   # the keyboard back to the window: its heading "Theoretische Kurve"
    xdotool key alt+u
    await "open menu \"Auswertung\"" has_windows 2
    xdotool key v                                        # "Vergleich mit beobachteten Galaxien …"
    await "comparison window" window_named "^Vergleich mit beobachteten Galaxien\$"
    focus_window_named "^Vergleich mit beobachteten Galaxien\$"
    xdotool key alt+k                                    # "Kepler-Kurve"
    await "Kepler curve" fitting_shows ff8000 400
    xdotool key alt+o Down                               # "NGC 3198"
    await "markers of NGC 3198" fitting_shows 0000a0 1000
    xdotool key alt+m                                    # "Dunkle Materie (Halo)"
    await "halo curve" fitting_shows 009000 400
    # The result of the fit as the window shows it, copied from its text by the keys.
    copy_result() {
        xdotool key alt+i ctrl+a ctrl+c                  # "Ergebnis der Anpassung"
        xclip -selection clipboard -o 2> /dev/null > "$work/$tag-fit-result.txt" || true
    }
    copy_result
    cp "$work/$tag-fit-result.txt" "$work/$tag-before-fit.txt"
    fitted() {
        copy_result
        ! cmp -s "$work/$tag-fit-result.txt" "$work/$tag-before-fit.txt" &&
            grep -q "reduziertes χ²" "$work/$tag-fit-result.txt"
    }
    xdotool key alt+p                                    # "Halo anpassen"
    await "result of the halo fit" fitted
    settle
    shot "$tag-window"
    # On this screen the comparison window opens over the lower part of the fitting panel (the
    # table and the rotation chart stay free); the teacher moves it aside to copy the chart.
    cw=$(xdotool search --all --onlyvisible --pid "$pid" --name "^Vergleich mit beobachteten Galaxien\$" | head -n 1)
    xdotool windowmove "$cw" 1300 0
    moved_aside() { xdotool getwindowgeometry --shell "$cw" | grep -q "^X=1300$"; }
    await "comparison window moved aside" moved_aside
    settle
    press 547 556                                        # "Clipboard"
    await "chart on the clipboard" clipboard_offers image/png
    settle
    shot "$tag-fitting"
    xclip -selection clipboard -t image/png -o > "$work/$tag-clipboard.png"
    save_through_menu u "Sitzung speichern unter" "$work/verglichen.galaxie" "$work/verglichen.galaxie"
    press 80 686                    # "ENDE": everything is in the file, nothing is asked
    ends "$tag"
    # The next start offers nothing: the lesson ended normally with the comparison window open.
    start "$tag-next" --seed 2026
    await "info box" info_box_shown
    settle
    ! window_named "^Wiederherstellen" || fail_run "a lesson was offered back after a normal end"
    read -r fx fy <<FOUND
$found
FOUND
    LX=$((fx - 21 * zoom))
    LY=$((fy - 16 * zoom))
    press 508 692                   # "Infobox schließen"
    await "3D view" info_box_gone
    press 80 686                    # "ENDE" at once: a question would stand in its way
    ends "$tag-next"
    exit 0
fi

begin_measuring
measure 332 268 1                   # about 5 kpc from the centre
measure 364 236 2                   # about 10 kpc
measure 427 173 3                   # about 20 kpc
await "three dots on the rotation chart" chart_dots_are 3
settle
shot "$tag-measured"
press 931 294                       # "Kurvenanpassung"
await "three dots on the fitting chart" fitting_dots_are 3
settle
shot "$tag-fitting"
if [ "$tag" = plain ]; then
    save_through_menu u "Sitzung speichern unter" "$work/stunde.galaxie" "$work/stunde.galaxie"
    # The dialog adds the ending .csv.
    save_through_menu m "Messwerte exportieren" "$work/messwerte" "$work/messwerte.csv"
    settle
    shot kept
fi
if [ "$tag" = english ]; then
    # The window's title as the desktop shows it, for the test to read.
    main_window=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)
    xdotool getwindowname "$main_window" > "$work/$tag-title"
    # "File" reached by its English letter, as an English-speaking user would: with the German
    # menu, Alt+F opens nothing and the run stops here. Then "Save Session As…" and "Export
    # Measurements (CSV)…" by theirs.
    save_in_english() {
        open_before=$(windows)
        # The keyboard to the window (no window manager gives it back after a dialog): a press
        # on the heading "Theoretische Kurve".
        press 270 505
        xdotool key alt+f
        await "open menu \"File\"" has_windows $((open_before + 1))
        [ -f "$work/$tag-file-menu.png" ] || { settle; shot "$tag-file-menu"; }
        xdotool key "$1"
        # A menu takes no keyboard focus from the window; the dialog does.
        await "keyboard in the file dialog" keyboard_in_new_window
        xdotool key ctrl+a type "$2"
        xdotool key Return
        await "file $3" test -s "$3"
        await "file dialog closed" has_windows "$open_before"
    }
    # The keyboard in a window of the program other than its main window (a dialog).
    keyboard_in_new_window() {
        focused=$(xdotool getwindowfocus 2> /dev/null) || return 1
        [ "$focused" != "$main_window" ] &&
            xdotool search --all --onlyvisible --pid "$pid" | grep -qx "$focused"
    }
    save_in_english a "$work/lesson.galaxie" "$work/lesson.galaxie"
    save_in_english e "$work/measurements" "$work/measurements.csv"
    settle
    shot "$tag-kept"
fi
press 547 556                       # "Clipboard"
await "chart on the clipboard" clipboard_offers image/png
xclip -selection clipboard -t TARGETS -o > "$work/$tag-targets"
xclip -selection clipboard -t image/png -o > "$work/$tag-clipboard.png"
# "ENDE": the program must end by itself, with code 0. It asks nothing when the session was
# saved after the last measurement; otherwise the three are in no file, and it asks.
if [ "$tag" = english ]; then
    # Saved in English, read by the German program: the same three measurements.
    press 80 686
    ends "$tag"
    dx=$((LX - X))
    dy=$((LY - Y))
    xdotool mousemove 1279 1023
    PROGRAM_LANGUAGE=de
    start "$tag-in-german" "$work/lesson.galaxie"
    LX=$((X + dx))
    LY=$((Y + dy))
    await "the lesson's dots in German" fitting_dots_are 3
    settle
    shot "$tag-in-german"
    press 80 686
    ends "$tag-in-german"
elif [ "$tag" = plain ]; then
    press 80 686
    ends "$tag"
    dx=$((LX - X))
    dy=$((LY - Y))
    # The pointer off the layout, as it was for the shot kept: left on "ENDE", it would light
    # that button up in the new window.
    xdotool mousemove 1279 1023
    start reopened "$work/stunde.galaxie"
    LX=$((X + dx))
    LY=$((Y + dy))
    echo "$LX $LY" > "$work/reopened-origin"
    await "the reopened lesson's dots" fitting_dots_are 3
    settle
    shot reopened
    press 80 686
    ends reopened
else
    end_asked "$tag"
fi
