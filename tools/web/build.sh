#!/bin/sh
# `make web`: the program built for WebAssembly against Qt for WebAssembly, then the folder of
# static files a web server serves (deploy.sh), all in the build folder (default build-web).
# The window's pictures are drawn by the Linux build's tool, so that both programs show the same
# pixels (assets/CMakeLists.txt).
# Usage: build.sh <source folder> <build folder> <Linux build folder> [jobs]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$1" && pwd)
mkdir -p "$2"
build=$(cd "$2" && pwd)
linux_build=$(cd "$3" && pwd)
jobs=${4:-$(nproc)}
. "$here/common.sh"
JOBS=$jobs "$here/prepare.sh" "$source_dir"

# Qt's qt-cmake brings Qt's toolchain, which loads emscripten's; Qt's host tools (moc, rcc) are
# Debian's own, the same Qt version. dpkg-buildflags' hardening is for ELF programs.
"$QT_WASM_PREFIX/bin/qt-cmake" -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DGALAXY_HARDENING=OFF \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DALGLIB_DIR="$ALGLIB_WASM_PREFIX/lib/cmake/ALGLIB" \
    -DGALAXY_PCG_INCLUDE_DIR="$PCG_WASM_PREFIX/include" \
    -DGALAXY_HOST_BAKE_PICTURES="$linux_build/assets/galaxy-bake-pictures" > /dev/null
cmake --build "$build" -j "$jobs"
