#!/bin/sh
# Whether Qt 6.4.2 for WebAssembly can be had without half an hour of compiling: in the cache, as
# the team's tarball (../shared/wasm beside the clone, or GALAXY_QT_WASM_TARBALL), or asked to be
# built (GALAXY_BUILD_QT=1). Exits 0 when it can; otherwise says where it looked and exits 1.
# Usage: qt_available.sh <source folder>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "${1:-$here/../..}" && pwd)
. "$here/common.sh"
tarball=${GALAXY_QT_WASM_TARBALL:-$source_dir/../shared/wasm/qt-$QT_VERSION-wasm-static.tar.xz}
[ -f "$QT_WASM_PREFIX/lib/cmake/Qt6/Qt6Config.cmake" ] || [ -f "$tarball" ] ||
    [ "${GALAXY_BUILD_QT:-0}" = 1 ] || {
    echo "no Qt $QT_VERSION for WebAssembly: neither in the cache ($QT_WASM_PREFIX) nor as $tarball"
    exit 1
}
