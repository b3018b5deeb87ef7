#!/bin/sh
# `make windows`: the program and its tests cross-built for 64-bit Windows, then the portable
# zip and the installer (deploy.sh), all in the build folder (default build-windows).
# Programs the build itself runs (the baked pictures, the tests' discovery) run under Wine, in a
# Wine prefix of the build folder's own.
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
"$here/prepare.sh" "$source_dir"

launcher=""
command -v ccache > /dev/null && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
# Qt's host tools (moc, rcc, uic) are Debian's own, the same Qt version.
# dpkg-buildflags' hardening is for ELF programs of Debian packages (relro and BIND_NOW are ELF
# linker options MinGW's ld refuses); MinGW's ld gives a Windows program ASLR, high-entropy
# addresses and DEP by default (--dynamicbase, --high-entropy-va, --nxcompat).
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGALAXY_HARDENING=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw64-toolchain.cmake" \
    -DCMAKE_PREFIX_PATH="$QT_PREFIX;$ALGLIB_PREFIX;$GTEST_PREFIX;$PCG_PREFIX" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine-test.sh;$build/wine-prefix" \
    -DGALAXY_HOST_BAKE_PICTURES="$linux_build/assets/galaxy-bake-pictures" \
    $launcher > /dev/null
cmake --build "$build" -j "$jobs"
"$here/deploy.sh" "$build"
