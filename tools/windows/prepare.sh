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

# Debian's source packages need a deb-src line; one of our own beside Debian's sources list.
ensure_deb_src() {
    if apt-get source --print-uris --download-only alglib > /dev/null 2>&1; then return; fi
    [ "$(id -u)" -eq 0 ] || { echo "Debian's source packages need a deb-src line; as root:"
        echo "    printf 'Types: deb-src\\nURIs: http://deb.debian.org/debian\\nSuites: bookworm\\nComponents: main\\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\\n' > /etc/apt/sources.list.d/galaxy-rotation-sources.sources && apt-get update"
        exit 1; }
    log "adding Debian's source packages to apt (/etc/apt/sources.list.d/galaxy-rotation-sources.sources)"
    uris=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
    printf 'Types: deb-src\nURIs: %s\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "${uris:-http://deb.debian.org/debian}" > /etc/apt/sources.list.d/galaxy-rotation-sources.sources
    apt-get update -q
}

# --- Qt -------------------------------------------------------------------------------------
if [ ! -f "$QT_PREFIX/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    tarball=${GALAXY_QT_TARBALL:-$source_dir/../shared/windows/$QT_TARBALL_NAME}
    if [ -f "$tarball" ]; then
        log "checking and unpacking $tarball"
        [ -f "$tarball.sha256" ] || { echo "windows: no $tarball.sha256 to check the tarball against"; exit 1; }
        expected=$(cut -d ' ' -f 1 < "$tarball.sha256")
        actual=$(sha256sum "$tarball" | cut -d ' ' -f 1)
        [ "$expected" = "$actual" ] || { echo "windows: $tarball has SHA-256 $actual, expected $expected"; exit 1; }
        rm -rf "$QT_PREFIX.new" && mkdir -p "$QT_PREFIX.new"
        tar -xJf "$tarball" -C "$QT_PREFIX.new"
        rm -rf "$QT_PREFIX" && mv "$QT_PREFIX.new/qt-$QT_VERSION-mingw64" "$QT_PREFIX" && rmdir "$QT_PREFIX.new"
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
    ensure_deb_src
    work=$GALAXY_WINDOWS_CACHE/alglib-build
    rm -rf "$work" && mkdir -p "$work" && cd "$work"
    log "compiling Debian's alglib source for Windows"
    apt-get source --download-only alglib > /dev/null
    dpkg-source -x ./alglib_*.dsc src > /dev/null
    # Debian's own version of the library, the same code as libalglib-dev on Linux.
    mkdir -p obj "$ALGLIB_PREFIX/include/libalglib" "$ALGLIB_PREFIX/lib/cmake/ALGLIB"
    # ALGLIB's source lies in src/src (upstream's layout); every .cpp is one part of the library.
    for f in src/src/*.cpp; do
        echo "$f"
    done | xargs -P 2 -I {} sh -c 'x86_64-w64-mingw32-g++-posix -O2 -std=c++11 -c "$1" -o "obj/$(basename "$1" .cpp).o"' sh {}
    rm -f "$ALGLIB_PREFIX/lib/libalglib.a"
    x86_64-w64-mingw32-ar rcs "$ALGLIB_PREFIX/lib/libalglib.a" obj/*.o
    cp src/src/*.h "$ALGLIB_PREFIX/include/libalglib/"
    # The same names as Debian's ALGLIBConfig.cmake gives on Linux.
    cat > "$ALGLIB_PREFIX/lib/cmake/ALGLIB/ALGLIBConfig.cmake" <<'CONFIG'
# ALGLIB compiled for 64-bit Windows by tools/windows/prepare.sh: the names of Debian's package.
get_filename_component(_alglib_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(ALGLIB_FOUND TRUE)
set(ALGLIB_INCLUDE_DIRS "${_alglib_prefix}/include/libalglib")
set(ALGLIB_LIB "${_alglib_prefix}/lib/libalglib.a")
CONFIG
    cd "$GALAXY_WINDOWS_CACHE" && rm -rf "$work"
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
# Header-only; the cross compiler does not search /usr/include, so the three headers are linked
# into a folder of their own.
if [ ! -f "$PCG_PREFIX/include/pcg_random.hpp" ]; then
    mkdir -p "$PCG_PREFIX/include"
    for h in pcg_random.hpp pcg_extras.hpp pcg_uint128.hpp; do
        ln -sf "/usr/include/$h" "$PCG_PREFIX/include/$h"
    done
fi
log "Qt, ALGLIB, GoogleTest and pcg-cpp ready in $GALAXY_WINDOWS_CACHE"
