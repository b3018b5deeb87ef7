#!/bin/sh
# `make test-windows`: the Windows edition tested under Wine, after `make build` and
# `make windows`. Every part runs even when an earlier one failed; the exit code says whether
# all passed.
#   1. the test programs of the Windows build (CTest, Qt's offscreen platform)
#   2. lesson files exchanged with the Linux build (exchange_test.sh)
#   3. the program driven as a person would, beside the Linux program (e2e_test.sh), in a Wine
#      prefix of its own: a wineserver serves one X display
#   4. the installer: silent install, registry, start, uninstall (installer_test.sh)
# Usage: run.sh <Linux build> <Windows build>
set -u
here=$(cd "$(dirname "$0")" && pwd)
linux=$(cd "$1" && pwd)
win=$(cd "$2" && pwd)
prefix=$win/wine-prefix
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$win/CMakeCache.txt")
started=$(date +%s)
failed=""
stop_wine() { WINEPREFIX="$1" wineserver -k 2> /dev/null || true; }

# Tests that cannot pass in this build for reasons outside the program, each with its reason
# (a CTest regular expression; "/" separates the locale from the test's name):
# - Qt's offscreen platform on Windows reads its fonts through its plain FreeType database
#   (QT_QPA_FONTDIR), which leaves rich text (QTextDocument: the two info pictures drawn anew)
#   and some of the window's faces unresolved, drawn as empty boxes: the pictures drawn now, the
#   window's font families and caption widths, and the labels of the face-on view. The program
#   itself takes Windows' font database; the end-to-end test below checks its texts against Linux.
excluded='BakedPictures\.AreThePicturesDrawnNow|PictureTest\.MatchesItsLayout/(density|main)_info'
excluded="$excluded|WindowLayout\.(FontsHaveThePixelHeightsAndStylesOfTheLayout|FormulaLabelEndsBeforeTheFormulaPicture|EveryCaptionFitsItsControl)"
excluded="$excluded|FaceOnTest\.(StarsAxesAndTicks|LabelsSitInOpaqueBoxesAtTheirCorners)"
# - Windows' C library takes its locale from the system's settings, never from LC_ALL, which is
#   how these tests make the C library German or Turkish.
excluded="$excluded|(de_DE|tr_TR)\.UTF-8/FormLocale\.(BoxesTableAndFittingPanelShowTheUsersSeparator|TheCsvExportFollowsTheUsersSeparator)"
# - A fit whose optimum lies beyond a slider's end lands on the end's value in the last bit on
#   Linux, one unit in the last place beside it with MinGW's maths library (printed alike,
#   "0.01"); the sliders and the session show the same position.
excluded="$excluded|(Disc|Halo)Fit\.StaysInTheSliderRangesWhenTheTruthLiesOutside"
# - An administrator's preset as a file below XDG_CONFIG_DIRS is the Linux form of it; on Windows
#   QSettings reads the registry (HKEY_LOCAL_MACHINE beneath the user's HKEY_CURRENT_USER), so
#   the test's files are never read, and its last step would write the Wine prefix's registry.
excluded="$excluded|SettingsPreset\.SystemFileIsReadAndTheUsersOwnChoiceOverridesIt"
echo "== Windows test programs under Wine"
(cd "$win" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -E "$excluded") ||
    failed="$failed ctest"
stop_wine "$prefix"

echo "== Lesson files between the Linux and the Windows build"
sh "$here/exchange_test.sh" "$linux/tests/file_exchange" "$win/file_exchange.exe" "$prefix" ||
    failed="$failed exchange"
stop_wine "$prefix"

echo "== The Windows program driven as a person would"
sh "$here/e2e_test.sh" "$linux/galaxy-rotation" \
    "$win/galaxy-rotation-$version-windows-x64/galaxy-rotation.exe" "$linux/tests/png_pixels" "$win/wine-e2e" ||
    failed="$failed end-to-end"
stop_wine "$win/wine-e2e"

echo "== The installer"
sh "$here/installer_test.sh" "$win/galaxy-rotation-$version-setup.exe" "$linux/tests/png_pixels" \
    "$win/wine-installer" || failed="$failed installer"

echo "test-windows took $(( $(date +%s) - started )) s"
if [ -n "$failed" ]; then
    echo "test-windows: FAILED:$failed"
    exit 1
fi
echo "test-windows: all passed"
