#!/bin/sh
# Takes screenshots of the program under a virtual X server, as a user would see it:
#   docs/screenshot-start.png    the window at start, with the main info box in front
#   docs/screenshot-3d.png       after "Infobox schließen": the generated disc in the 3D view
#   docs/screenshot-measure.png  the measurement mode after clicks at 5 to 30 kpc
#   docs/screenshot-fitting.png  "Kurvenanpassung": the measured speeds under the disc curve
#   docs/screenshot-comparison.png  "Kurve automatisch anpassen", then the comparison window with
#                                Kepler's curve, NGC 3198 and a fitted halo on the chart
# and on a screen of 1920 × 1080, where the comparison window opens beside the main window:
#   docs/screenshot-fitting-all.png  the fitting chart with every curve of NGC 3198 on
#   docs/screenshot-mass-ngc3198.png "Masse innerhalb R" for NGC 3198
#   docs/screenshot-mass-model.png   "Masse innerhalb R" for the class's measurements
# Needs a built program and its tests (make build) and the packages xvfb, xdotool and
# imagemagick. The disc is that of seed 2026, so the pictures change only when the program does.
set -eu
cd "$(dirname "$0")/.."
out=${1:-docs}
mkdir -p "$out"

# The program is made for German classrooms: show it with German number formats, at 100 %
# whatever zoom this user keeps.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
XDG_CONFIG_HOME=$settings XDG_DATA_HOME=$settings/data LANG=de_DE.UTF-8 LC_ALL= xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    ./build/galaxy-rotation --seed 2026 --zoom 1 &
    pid=$!
    win=$(xdotool search --sync --pid $pid | tail -n 1)
    sleep 2
    # Without a window manager the window cannot be maximised; put it at the screen corner.
    xdotool windowmove "$win" 0 0
    sleep 1
    import -window root PNG24:"$1/screenshot-start.png"
    # Points of the layout, which starts below the menu bar: where the picture of the info
    # box is found, at (21, 16) in the layout.
    read -r fx fy <<FOUND
$(./build/tests/png_pixels find "$1/screenshot-start.png" main-info)
FOUND
    click() { xdotool mousemove $(($1 + fx - 21)) $(($2 + fy - 16)) click 1; sleep 0.4; }
    click 508 692                   # "Infobox schließen"
    import -window root PNG24:"$1/screenshot-3d.png"
    click 280 679                   # "Rotationsgeschwindigkeiten ermitteln"
    # Points on the disc from 2 to 40 kpc (9 pixels per kpc, centre at client (308, 308)).
    for p in "326 290" "340 308" "308 353" "263 263" "398 308" "308 218" "200 308" "373 373" \
             "308 443" "443 308" "173 173" "308 533" "578 308" "308 38" "38 308" "592 250"; do
        click $p
    done
    import -window root PNG24:"$1/screenshot-measure.png"
    click 931 294                   # "Kurvenanpassung"
    import -window root PNG24:"$1/screenshot-fitting.png"
    xdotool key alt+u; sleep 0.5; xdotool key a; sleep 1   # "Kurve automatisch anpassen"
    xdotool key Return; sleep 0.5
    click 270 505                   # the keyboard back to the main window
    xdotool key alt+u; sleep 0.5; xdotool key v; sleep 1   # "Vergleich mit beobachteten Galaxien …"
    xdotool key alt+k; sleep 0.3                           # "Kepler-Kurve"
    xdotool key alt+o Down; sleep 0.3                      # NGC 3198
    xdotool key alt+m; sleep 0.3                           # "Dunkle Materie (Halo)"
    xdotool key alt+p; sleep 1                             # "Halo anpassen"
    import -window root PNG24:"$1/screenshot-comparison.png"
    kill $pid
' sh "$out"

# A fresh settings folder: the first run was ended by a signal, and its lesson would be offered
# for recovery.
wide=$(mktemp -d)
trap 'rm -rf "$settings" "$wide"' EXIT
XDG_CONFIG_HOME=$wide XDG_DATA_HOME=$wide/data LANG=de_DE.UTF-8 LC_ALL= xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
    ./build/galaxy-rotation --seed 2026 --zoom 1 &
    pid=$!
    win=$(xdotool search --sync --pid $pid | tail -n 1)
    sleep 2
    xdotool windowmove "$win" 0 0
    sleep 1
    import -window root PNG24:"$1/.start.png"
    read -r fx fy <<FOUND
$(./build/tests/png_pixels find "$1/.start.png" main-info)
FOUND
    rm -f "$1/.start.png"
    click() { xdotool mousemove $(($1 + fx - 21)) $(($2 + fy - 16)) click 1; sleep 0.4; }
    click 508 692                   # "Infobox schließen"
    click 280 679                   # "Rotationsgeschwindigkeiten ermitteln"
    for p in "326 290" "340 308" "308 353" "263 263" "398 308" "308 218" "200 308" "373 373" \
             "308 443" "443 308" "173 173" "308 533" "578 308" "308 38" "38 308" "592 250"; do
        click $p
    done
    click 931 294                   # "Kurvenanpassung"
    xdotool key alt+u; sleep 0.5; xdotool key a; sleep 1   # "Kurve automatisch anpassen"
    xdotool key Return; sleep 0.5
    click 270 505
    xdotool key alt+u; sleep 0.5; xdotool key v; sleep 1   # "Vergleich mit beobachteten Galaxien …"
    xdotool key alt+k; sleep 0.3                           # "Kepler-Kurve"
    xdotool key alt+o Down; sleep 0.3                      # NGC 3198
    xdotool key alt+e; sleep 0.3                           # gas and stars alone
    xdotool key alt+r; sleep 0.3                           # the acceleration relation
    xdotool key alt+m; sleep 0.3                           # "Dunkle Materie (Halo)"
    xdotool key alt+p; sleep 1                             # "Halo anpassen"
    import -window root PNG24:"$1/screenshot-fitting-all.png"
    xdotool key alt+n; sleep 0.5                           # "Masse innerhalb R"
    import -window root PNG24:"$1/screenshot-mass-ngc3198.png"
    xdotool key alt+o Up; sleep 1                          # "keine": the measurements of the class
    import -window root PNG24:"$1/screenshot-mass-model.png"
    kill $pid
' sh "$out"
echo "Screenshots written to $out/"
