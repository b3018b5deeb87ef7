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

. "$here/../cross/prepare_parts.sh"

# --- Qt -------------------------------------------------------------------------------------
if [ ! -f "$QT_WASM_PREFIX/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    tarball=${GALAXY_QT_WASM_TARBALL:-$source_dir/../shared/wasm/qt-$QT_VERSION-wasm-static.tar.xz}
    if [ -f "$tarball" ]; then
        unpack_qt "$tarball" "$QT_WASM_PREFIX" "qt-$QT_VERSION-wasm"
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
# With exceptions caught as in the program, which catches ALGLIB's errors.
if [ ! -f "$ALGLIB_WASM_PREFIX/lib/libalglib.a" ]; then
    build_alglib "$ALGLIB_WASM_PREFIX" "$GALAXY_WEB_CACHE/alglib-build" WebAssembly "${JOBS:-4}" \
        em++ emar -fexceptions
fi
# --- pcg-cpp ------------------------------------------------------------------------------------
link_pcg "$PCG_WASM_PREFIX"
log "Qt, ALGLIB and pcg-cpp ready in $GALAXY_WEB_CACHE"
