# Shared by the scripts of the web edition (sourced, POSIX sh): where its parts are kept.
# The cache lives outside the clone, so that a fresh clone or `make clean` keeps Qt and ALGLIB.
GALAXY_WEB_CACHE=${GALAXY_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/galaxy-rotation/web}
QT_VERSION=6.4.2
QT_WASM_PREFIX=$GALAXY_WEB_CACHE/qt-$QT_VERSION-wasm
ALGLIB_WASM_PREFIX=$GALAXY_WEB_CACHE/alglib
PCG_WASM_PREFIX=$GALAXY_WEB_CACHE/pcg-cpp
# Debian's emcc is a shell wrapper that runs the first python3 on PATH; Debian's own is the one
# it was packaged for. Its JavaScript optimiser needs Debian's node-acorn.
export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
