#!/bin/sh
# `make test-windows`: the Windows edition tested under Wine, after `make build` and
# `make windows`. Every part runs even when an earlier one failed; the exit code says whether
# all passed.
#   1. the test programs of the Windows build (CTest, Qt's offscreen platform)
#   2. lesson files exchanged with the Linux build (exchange_test.sh)
#   3. the program driven as a person would, beside the Linux program (e2e_test.sh), in a Wine
#      prefix of its own: a wineserver serves one X display
#   3b. the program at Windows' 100, 125, 150 and 200 % checked from inside (dpi_test.sh): the
#      step "Automatisch" picks, the window on the screen, the fonts, check boxes and captions whole
#   3c. "Drucken …": Qt's print preview shows every page of the Messprotokoll (print_preview_test.sh)
#   4. the installer: silent installs for all users, into a folder of the school's and for one
#      user, a /D= that cannot be used, registry, start, association, uninstall (installer_test.sh)
#   5. the MSI: installed over an older version, association, no downgrade, removed (msi_test.sh)
#   6. signing with a throw-away certificate (signing_test.sh)
#   7. the zip's contents, stripping, the opsi product and --help (edition_test.sh)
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
# - An administrator's preset as a file below XDG_CONFIG_DIRS is the Linux form of it; on Windows
#   QSettings reads the registry (HKEY_LOCAL_MACHINE beneath the user's HKEY_CURRENT_USER), so
#   the test's files are never read, and its last step would write the Wine prefix's registry.
excluded='SettingsPreset\.SystemFileIsReadAndTheUsersOwnChoiceOverridesIt'
# - The dead run of this case is a lock file naming process 999999999 as QLockFile writes it on
#   Linux; what Windows' QLockFile makes of it under Wine is not yet established (an open point,
#   README "Windows").
excluded="$excluded|RecoveryScanTest\.AnEmptyOrGarbageLockBelongsToNoOneAndLeftoversOfDeadRunsGo"
# Cases left out inside a window-test program, whose cases run in one process (GTEST_FILTER):
# - Windows' C library takes its locale from the system's settings, never from LC_ALL, which is
#   how these cases make the C library German or Turkish (they check that it is, first).
locale_cases_left_out='-FormLocale.BoxesTableAndFittingPanelShowTheUsersSeparator:FormLocale.TheCsvExportFollowsTheUsersSeparator'
# The tests of one locale at a time, each group in parallel: Wine writes the locale a program is
# started in into the prefix's registry (the user's number format), which every program of the
# prefix then reads, so programs of two locales at once would see each other's separator.
locales='C en_US.UTF-8 de_DE.UTF-8 tr_TR.UTF-8'
# At most 8 at once: each test is a Wine process of its own, and others build on this machine too.
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
# Wine itself now and then fails to start a program (it then ends at once without a word, seen
# once in some 2,500 starts here): a test that fails is run once more before it counts as
# failed. A fault of the program fails both runs.
again="--repeat until-pass:2"
echo "== Windows test programs under Wine"
others="$excluded"
for locale in $locales; do
    pattern="^$(echo "$locale" | sed 's/\./\\./g')/"
    others="$others|$pattern"
    case "$locale" in
        de_DE.*|tr_TR.*) filter=$locale_cases_left_out ;;
        *) filter='*' ;;
    esac
    (cd "$win" && GTEST_FILTER="$filter" QT_QPA_PLATFORM=offscreen ctest --output-on-failure $again -j"$jobs" -R "$pattern" -E "$excluded") ||
        failed="$failed ctest-$locale"
done
(cd "$win" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure $again -j"$jobs" -E "$others") ||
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

echo "== The program at 96, 120, 144 and 192 dpi"
sh "$here/dpi_test.sh" "$win/galaxy-rotation-$version-windows-x64" "$win/dpi_driver.exe" "$win/wine-dpi" ||
    failed="$failed dpi"

echo "== Drucken …: the print preview of the Messprotokoll"
sh "$here/print_preview_test.sh" "$win/galaxy-rotation-$version-windows-x64" "$win/print_preview_driver.exe" \
    "$win/wine-print" || failed="$failed print-preview"
stop_wine "$win/wine-print"

echo "== The installer"
sh "$here/installer_test.sh" "$win/galaxy-rotation-$version-setup.exe" "$linux/tests/png_pixels" \
    "$linux/tests/file_exchange" "$win/wine-installer" || failed="$failed installer"

echo "== The MSI"
sh "$here/msi_test.sh" "$win/galaxy-rotation-$version-x64.msi" "$win/galaxy-rotation-$version-windows-x64" \
    "$linux/tests/file_exchange" "$win/wine-msi" || failed="$failed msi"

echo "== Signing"
sh "$here/signing_test.sh" "$win" "$win/wine-signing" || failed="$failed signing"

echo "== The edition's files"
sh "$here/edition_test.sh" "$win" "$here/../.." "$win/wine-edition" || failed="$failed edition"

echo "test-windows took $(( $(date +%s) - started )) s"
if [ -n "$failed" ]; then
    echo "test-windows: FAILED:$failed"
    exit 1
fi
echo "test-windows: all passed"
