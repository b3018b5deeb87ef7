#!/bin/sh
# Makes ready what the web build links, each kept in the cache folder (tools/web/common.sh),
# outside the clone; a part already there is not made again.
#   Qt 6.4.2 for WebAssembly (static, no threads): unpacked from the team's tarball,
#     qt-6.4.2-wasm-static.tar.xz in ../shared/wasm beside the clone (or GALAXY_QT_WASM_TARBALL),
#     after its SHA-256 is checked; without the tarball it is built from Debian's qt6-base source
#     (build-qt-wasm.sh, about half an hour) only when GALAXY_BUILD_QT=1 asks for it.
#   ALGLIB: Debian's alglib source package compiled by em++, a static library, with exceptions
#     caught as in the program, which catches ALGLIB's errors.
#   pcg-cpp: its headers, as on Linux, from /usr/include.
# Usage: prepare.sh <source folder>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "${1:-$here/../..}" && pwd)
. "$here/common.sh"
mkdir -p "$GALAXY_WEB_CACHE"
log() { echo "web: $*"; }

# Debian's source packages need a deb-src line; the Windows edition's script adds the same one.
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
if [ ! -f "$QT_WASM_PREFIX/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    tarball=${GALAXY_QT_WASM_TARBALL:-$source_dir/../shared/wasm/qt-$QT_VERSION-wasm-static.tar.xz}
    if [ -f "$tarball" ]; then
        log "checking and unpacking $tarball"
        [ -f "$tarball.sha256" ] || { echo "web: no $tarball.sha256 to check the tarball against"; exit 1; }
        expected=$(cut -d ' ' -f 1 < "$tarball.sha256")
        actual=$(sha256sum "$tarball" | cut -d ' ' -f 1)
        [ "$expected" = "$actual" ] || { echo "web: $tarball has SHA-256 $actual, expected $expected"; exit 1; }
        rm -rf "$QT_WASM_PREFIX.new" && mkdir -p "$QT_WASM_PREFIX.new"
        tar -xJf "$tarball" -C "$QT_WASM_PREFIX.new"
        rm -rf "$QT_WASM_PREFIX" && mv "$QT_WASM_PREFIX.new/qt-$QT_VERSION-wasm" "$QT_WASM_PREFIX" &&
            rmdir "$QT_WASM_PREFIX.new"
    elif [ "${GALAXY_BUILD_QT:-0}" != 1 ]; then
        # Half an hour of compiling is never started unasked; nor is the web edition quietly
        # left out.
        echo "web: Qt $QT_VERSION for WebAssembly is neither in the cache ($QT_WASM_PREFIX)"
        echo "web: nor is its tarball at $tarball."
        echo "web: Either name the tarball:  GALAXY_QT_WASM_TARBALL=/path/to/qt-$QT_VERSION-wasm-static.tar.xz"
        echo "web:     (with its .sha256 file beside it), or keep $GALAXY_WEB_CACHE between runs,"
        echo "web: or build Qt from Debian's qt6-base source here, about half an hour:  GALAXY_BUILD_QT=1"
        exit 1
    else
        log "no Qt tarball at $tarball: building Qt $QT_VERSION for WebAssembly from Debian's qt6-base"
        ensure_deb_src
        work=$GALAXY_WEB_CACHE/qt-build
        "$here/build-qt-wasm.sh" "$work"
        rm -rf "$QT_WASM_PREFIX" && mv "$work/qt-$QT_VERSION-wasm" "$QT_WASM_PREFIX" && rm -rf "$work"
    fi
fi

# --- ALGLIB -----------------------------------------------------------------------------------
if [ ! -f "$ALGLIB_WASM_PREFIX/lib/libalglib.a" ]; then
    ensure_deb_src
    work=$GALAXY_WEB_CACHE/alglib-build
    rm -rf "$work" && mkdir -p "$work" && cd "$work"
    log "compiling Debian's alglib source for WebAssembly"
    apt-get source --download-only alglib > /dev/null
    dpkg-source -x ./alglib_*.dsc src > /dev/null
    # Debian's own version of the library, the same code as libalglib-dev on Linux.
    mkdir -p obj "$ALGLIB_WASM_PREFIX/include/libalglib" "$ALGLIB_WASM_PREFIX/lib/cmake/ALGLIB"
    for f in src/src/*.cpp; do
        echo "$f"
    done | xargs -P "${JOBS:-4}" -I {} sh -c 'em++ -O2 -std=c++11 -fexceptions -c "$1" -o "obj/$(basename "$1" .cpp).o"' sh {}
    rm -f "$ALGLIB_WASM_PREFIX/lib/libalglib.a"
    emar rcs "$ALGLIB_WASM_PREFIX/lib/libalglib.a" obj/*.o
    cp src/src/*.h "$ALGLIB_WASM_PREFIX/include/libalglib/"
    # The same names as Debian's ALGLIBConfig.cmake gives on Linux.
    cat > "$ALGLIB_WASM_PREFIX/lib/cmake/ALGLIB/ALGLIBConfig.cmake" <<'CONFIG'
# ALGLIB compiled for WebAssembly by tools/web/prepare.sh: the names of Debian's package.
get_filename_component(_alglib_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(ALGLIB_FOUND TRUE)
set(ALGLIB_INCLUDE_DIRS "${_alglib_prefix}/include/libalglib")
set(ALGLIB_LIB "${_alglib_prefix}/lib/libalglib.a")
CONFIG
    cd "$GALAXY_WEB_CACHE" && rm -rf "$work"
fi
# --- pcg-cpp ------------------------------------------------------------------------------------
# Header-only; em++ must not search /usr/include (glibc's headers), so the three headers are
# linked into a folder of their own.
if [ ! -f "$PCG_WASM_PREFIX/include/pcg_random.hpp" ]; then
    mkdir -p "$PCG_WASM_PREFIX/include"
    for h in pcg_random.hpp pcg_extras.hpp pcg_uint128.hpp; do
        ln -sf "/usr/include/$h" "$PCG_WASM_PREFIX/include/$h"
    done
fi
log "Qt, ALGLIB and pcg-cpp ready in $GALAXY_WEB_CACHE"
