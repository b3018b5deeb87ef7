#!/bin/sh
# The house's layers: each folder includes only from its own layer and those below it, and the
# Qt-free core (its sources listed by CMake) includes neither Qt nor our layer over it.
#   basics < widgets, assets < model < views, measure < theory, riddle < session < report < ui
# Usage: layering_test.sh <source folder> <file listing galaxy_core's sources>
set -eu
root=$1
core_sources=$2
cd "$root"

rank() {
    case "$1" in
        basics) echo 0 ;;
        widgets|assets) echo 1 ;;
        model) echo 2 ;;
        views|measure) echo 3 ;;
        theory|riddle) echo 4 ;;
        session) echo 5 ;;
        report) echo 6 ;;
        ui) echo 7 ;;
        *) echo "" ;;
    esac
}

failed=0
for folder in basics widgets assets model views measure theory riddle session report ui; do
    own=$(rank "$folder")
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [ -f "$file" ] || continue
        for used in $(sed -n 's/^#include "\([a-z_]*\)\/.*/\1/p' "$file" | sort -u); do
            theirs=$(rank "$used")
            if [ -z "$theirs" ] || [ "$theirs" -gt "$own" ] || { [ "$theirs" -eq "$own" ] && [ "$used" != "$folder" ]; }; then
                echo "$file includes from $used/, which is not below $folder/"
                failed=1
            fi
        done
    done
done

# galaxy_core: no Qt, nothing of the layer over it.
for file in $(tr ';' '\n' < "$core_sources"); do
    case "$file" in /*) ;; *) continue ;; esac
    if grep -n -E '^#include ([<"]Q|"(widgets|assets|ui)/)' "$file"; then
        echo "^ in $file, which galaxy_core builds without Qt"
        failed=1
    fi
done

[ "$failed" -eq 0 ] && echo "every include goes to its own layer or one below it"
exit "$failed"
