# Driving the real program under a virtual X server as a person would, and waiting for what the
# screen, the clipboard or the files show, never for a fixed time: the sanitizer build on a busy
# two-core machine takes many times as long as the normal build on an idle one. Sourced by
# e2e_session.sh, which sets program, work, tag, pixels and zoom.
#
# A wait polls five times a second. One that is never met ends the run after $patience seconds
# with what it waited for: a guard against a hang, far beyond what any build takes.

patience=${E2E_PATIENCE:-300}

# fail_run WHY: ends this run; the test prints the reason.
fail_run() {
    echo "$tag: $*" >> "$work/$tag-failed"
    exit 1
}

# await WHAT COMMAND...: runs COMMAND until it succeeds.
await() {
    what=$1
    shift
    deadline=$(($(date +%s) + patience))
    until "$@"; do
        [ "$(date +%s)" -lt "$deadline" ] || fail_run "no $what after $patience s"
        sleep 0.2
    done
}

# start NAME ARGS...: starts the program, which a subshell waits for to record its exit code in
# $work/NAME-exit; sets pid, and X and Y to the top-left corner of its first window. The runs
# speak German, whatever the test's desktop, unless PROGRAM_LANGUAGE names another language or,
# set empty, leaves it to the desktop.
start() {
    name=$1
    shift
    rm -f "$work/$name-pid" "$work/$name-exit"
    language=${PROGRAM_LANGUAGE-de}
    [ -z "$language" ] || set -- --language "$language" "$@"
    ( "$program" --zoom "$zoom" "$@" > "$work/$name-program.log" 2>&1 & echo $! > "$work/$name-pid"
      if wait $!; then echo 0; else echo $?; fi > "$work/$name-exit.new"
      mv "$work/$name-exit.new" "$work/$name-exit" ) &
    await "process of $name" test -s "$work/$name-pid"
    pid=$(cat "$work/$name-pid")
    await "window of $name" shown_or_ended "$name"
    ! ended "$name" || fail_run "$name ended before it showed a window (exit $(cat "$work/$name-exit"))"
    # No window manager: the window stays where it asked to be.
    eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --pid "$pid" | head -n 1)")"
}

# The program's visible windows: its main window, an open menu, dialogs and message boxes.
windows() { xdotool search --onlyvisible --pid "$pid" 2> /dev/null | wc -l; }
has_windows() { [ "$(windows)" -eq "$1" ]; }
has_windows_at_least() { [ "$(windows)" -ge "$1" ]; }
window_count_above() { [ "$(windows)" -gt "$1" ]; }
# window_named PATTERN: a visible window of the program whose title matches (ASCII only, as
# the title may come in Latin-1).
window_named() { xdotool search --all --onlyvisible --pid "$pid" --name "$1" > /dev/null 2>&1; }
# keyboard_in PATTERN: the keyboard in the window of that title. Without a window manager the
# program gives a new window the keyboard itself, a moment after showing it; keys sent before
# would go to the window below.
keyboard_in() {
    [ "$(xdotool getwindowfocus 2> /dev/null)" = \
      "$(xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2> /dev/null | head -n 1)" ]
}
focus_window_named() { await "keyboard in \"$1\"" keyboard_in "$1"; }
ended() { [ -f "$work/$1-exit" ]; }
shown_or_ended() { has_windows_at_least 1 || ended "$1"; }

# press X Y: a click on the layout's pixel (X, Y); zoomed, on the last screen pixel of its block.
press() { xdotool mousemove $((LX + $1 * zoom + zoom - 1)) $((LY + $2 * zoom + zoom - 1)) click 1; }

# shot NAME: the screen as $work/NAME.png. now: the screen as it is, for the checks below.
shot() { import -window root "PNG24:$work/$1.png"; }
now() { shot "$tag-now"; }
screen_sum() { import -window root -depth 8 rgb:- | md5sum; }
# settled: the screen the same in two shots running, so that nothing is half drawn.
unchanged() {
    latest=$(screen_sum)
    [ "$latest" = "$previous" ] && return 0
    previous=$latest
    return 1
}
settle() {
    previous=$(screen_sum)
    await "still screen" unchanged
}

# In the screen just taken (now), boxes of the layout given in layout pixels.
blobs_in() { "$pixels" blobs "$work/$tag-now.png" $((LX + $1 * zoom)) $((LY + $2 * zoom)) $(($3 * zoom)) $(($4 * zoom)) "$5"; }
count_in() { "$pixels" count "$work/$tag-now.png" $((LX + $1 * zoom)) $((LY + $2 * zoom)) $(($3 * zoom)) $(($4 * zoom)) "$5"; }
# The blue marks on the face-on view, the red dots on the rotation chart and on the fitting chart.
view_marks_are() { now; [ "$(blobs_in 8 8 600 601 0000ff)" -eq "$1" ]; }
chart_dots_are() { now; [ "$(blobs_in 637 274 366 255 ff0000)" -eq "$1" ]; }
fitting_dots_are() { now; [ "$(blobs_in 12 16 600 450 ff0000)" -eq "$1" ]; }
# fitting_shows COLOUR N: more than N pixels of that colour on the fitting chart.
fitting_shows() { now; [ "$(count_in 12 16 600 450 "$1")" -gt "$2" ]; }
# box_changed SHOT LEFT TOP WIDTH HEIGHT: that box of the layout differs from the one in SHOT.
box_changed() {
    now
    ! "$pixels" same "$work/$1.png" $((LX + $2 * zoom)) $((LY + $3 * zoom)) "$work/$tag-now.png" \
        $((LX + $2 * zoom)) $((LY + $3 * zoom)) $(($4 * zoom)) $(($5 * zoom)) > /dev/null
}
# info_box_shown: the picture of the info box found on the screen; its place in $found.
info_box_shown() {
    now
    found=$("$pixels" find "$work/$tag-now.png" main-info "$zoom")
}
info_box_gone() { ! info_box_shown; }
clipboard_offers() { xclip -selection clipboard -t TARGETS -o 2> /dev/null | grep -qx "$1"; }

# save_through_menu KEY TITLE PATH FILE: "Datei", the entry of that underlined letter, PATH
# typed into the file dialog of that title, and FILE, the file it must write.
save_through_menu() {
    open_before=$(windows)
    xdotool mousemove $((X + 20)) $((Y + 10)) click 1
    await "open menu \"Datei\"" has_windows $((open_before + 1))
    xdotool key "$1"
    await "dialog \"$2\"" window_named "^$2\$"
    focus_window_named "^$2\$"
    xdotool key ctrl+a type "$3"
    xdotool key Return
    await "file $4" test -s "$4"
    await "dialog \"$2\" closed" has_windows "$open_before"
}

# ends NAME: waits for the program to end by itself (also in the sanitizer build).
ends() {
    deadline=$(($(date +%s) + patience))
    until ended "$1"; do
        if [ "$(date +%s)" -ge "$deadline" ]; then
            kill "$pid"
            wait
            echo "still running after $patience s" > "$work/$1-exit"
            return
        fi
        sleep 0.2
    done
}

# end_asked NAME: "ENDE" with measurements in no file: the program must ask (the question's
# window) before it ends; an end without the question is recorded for the test to fail.
end_asked() {
    press 80 686
    await "question or end of $1" question_or_end "$1"
    if ended "$1"; then
        echo "$1" > "$work/$1-ended-unasked"
        return
    fi
    focus_window_named "nderungen speichern"
    xdotool key alt+v   # "Verwerfen"
    ends "$1"
}
question_or_end() { ended "$1" || window_named "nderungen speichern"; }
