# Shared by the scripts of the Windows edition (sourced, POSIX sh): where its parts are kept.
# The cache lives outside the clone, so that a fresh clone or `make clean` keeps Qt and ALGLIB.
GALAXY_WINDOWS_CACHE=${GALAXY_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/galaxy-rotation/windows}
QT_VERSION=6.4.2
# Qt with Print Support (the Messprotokoll's printing); a folder of its own, so that a cache of
# the Qt before, without it, is not taken for it.
QT_PREFIX=$GALAXY_WINDOWS_CACHE/qt-$QT_VERSION-mingw64-print
# The team's tarball of that Qt, checked by the SHA-256 file beside it.
QT_TARBALL_NAME=qt-$QT_VERSION-mingw64-print-shared.tar.xz
ALGLIB_PREFIX=$GALAXY_WINDOWS_CACHE/alglib
GTEST_PREFIX=$GALAXY_WINDOWS_CACHE/googletest
PCG_PREFIX=$GALAXY_WINDOWS_CACHE/pcg-cpp
# The MinGW run-time DLLs (libstdc++, libgcc, winpthread) of Debian's posix-threads compiler.
MINGW_DLL_DIRS="/usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib"
