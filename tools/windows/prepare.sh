#!/bin/sh
# Makes ready what the Windows build links and the build of each is kept in the cache folder
# (tools/windows/common.sh), outside the clone; a part already there is not made again.
#   Qt 6.4.2 for MinGW-w64 with Print Support: unpacked from the team's tarball,
#     qt-6.4.2-mingw64-print-shared.tar.xz in
#     ../shared/windows beside the clone (or GALAXY_QT_TARBALL), after its SHA-256 is checked;
#     without the tarball it is built from Debian's qt6-base source (build-qt-mingw64.sh, about
#     an hour on two cores) only when GALAXY_BUILD_QT=1 asks for it; else this stops and says so.
#   ALGLIB: Debian's alglib source package compiled by the same cross compiler, a static library.
#   GoogleTest: Debian's /usr/src/googletest compiled by the cross compiler, for the tests.
#   pcg-cpp: its headers, as on Linux, from /usr/include.
# Usage: prepare.sh <source folder>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "${1:-$here/../..}" && pwd)
. "$here/common.sh"
mkdir -p "$GALAXY_WINDOWS_CACHE"
toolchain=$here/mingw64-toolchain.cmake
log() { echo "windows: $*"; }

. "$here/../cross/prepare_parts.sh"

# --- Qt -------------------------------------------------------------------------------------
if [ ! -f "$QT_PREFIX/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    tarball=${GALAXY_QT_TARBALL:-$source_dir/../shared/windows/$QT_TARBALL_NAME}
    if [ -f "$tarball" ]; then
        unpack_qt "$tarball" "$QT_PREFIX" "qt-$QT_VERSION-mingw64"
    elif [ "${GALAXY_BUILD_QT:-0}" != 1 ]; then
        # An hour of compiling is never started unasked (a CI run would spend it on every clone
        # without the cache); nor is the Windows edition quietly left out.
        echo "windows: Qt $QT_VERSION for MinGW-w64 is neither in the cache ($QT_PREFIX)"
        echo "windows: nor is its tarball at $tarball."
        echo "windows: Either name the tarball:  GALAXY_QT_TARBALL=/path/to/$QT_TARBALL_NAME"
        echo "windows:     (with its .sha256 file beside it), or keep $GALAXY_WINDOWS_CACHE between runs,"
        echo "windows: or build Qt from Debian's qt6-base source here, about an hour:  GALAXY_BUILD_QT=1"
        exit 1
    else
        log "no Qt tarball at $tarball: building Qt $QT_VERSION from Debian's qt6-base (about an hour)"
        ensure_deb_src
        work=$GALAXY_WINDOWS_CACHE/qt-build
        "$here/build-qt-mingw64.sh" "$work"
        rm -rf "$QT_PREFIX" && mv "$work/qt-$QT_VERSION-mingw64" "$QT_PREFIX" && rm -rf "$work"
    fi
fi

# --- ALGLIB -----------------------------------------------------------------------------------
if [ ! -f "$ALGLIB_PREFIX/lib/libalglib.a" ]; then
    build_alglib "$ALGLIB_PREFIX" "$GALAXY_WINDOWS_CACHE/alglib-build" "64-bit Windows" 2 \
        x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-ar
fi

# --- GoogleTest -------------------------------------------------------------------------------
if [ ! -f "$GTEST_PREFIX/lib/cmake/GTest/GTestConfig.cmake" ]; then
    log "compiling GoogleTest for Windows"
    work=$GALAXY_WINDOWS_CACHE/googletest-build
    rm -rf "$work"
    cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$GTEST_PREFIX" -Dgtest_disable_pthreads=OFF > /dev/null
    cmake --build "$work" > /dev/null
    cmake --install "$work" > /dev/null
    rm -rf "$work"
fi

# --- pcg-cpp ------------------------------------------------------------------------------------
link_pcg "$PCG_PREFIX"
log "Qt, ALGLIB, GoogleTest and pcg-cpp ready in $GALAXY_WINDOWS_CACHE"
