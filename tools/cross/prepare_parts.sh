# The parts the cross builds (tools/windows, tools/web) make ready the same way, sourced by their
# prepare.sh (POSIX sh) after it has defined log() with its own prefix. Each part is kept in the
# build's cache folder, outside the clone.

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

# unpack_qt TARBALL PREFIX FOLDER: the team's Qt tarball, after its SHA-256 (TARBALL.sha256) is
# checked, unpacked into PREFIX; FOLDER is the one folder the tarball holds.
unpack_qt() {
    log "checking and unpacking $1"
    [ -f "$1.sha256" ] || { log "no $1.sha256 to check the tarball against"; exit 1; }
    expected=$(cut -d ' ' -f 1 < "$1.sha256")
    actual=$(sha256sum "$1" | cut -d ' ' -f 1)
    [ "$expected" = "$actual" ] || { log "$1 has SHA-256 $actual, expected $expected"; exit 1; }
    rm -rf "$2.new" && mkdir -p "$2.new"
    tar -xJf "$1" -C "$2.new"
    rm -rf "$2" && mv "$2.new/$3" "$2" && rmdir "$2.new"
}

# build_alglib PREFIX WORK TARGET JOBS COMPILER AR [FLAG...]: Debian's alglib source package,
# the same code as libalglib-dev on Linux, compiled by COMPILER with FLAGs into a static library
# in PREFIX, with a configuration file giving the names of Debian's package; TARGET names the
# platform in messages.
build_alglib() {
    prefix=$1 work=$2 target=$3 jobs=$4 compiler=$5 archiver=$6
    shift 6
    ensure_deb_src
    rm -rf "$work" && mkdir -p "$work"
    log "compiling Debian's alglib source for $target"
    (cd "$work" && apt-get source --download-only alglib > /dev/null &&
        dpkg-source -x ./alglib_*.dsc src > /dev/null)
    mkdir -p "$work/obj" "$prefix/include/libalglib" "$prefix/lib/cmake/ALGLIB"
    # ALGLIB's source lies in src/src (upstream's layout); every .cpp is one part of the library.
    for f in "$work"/src/src/*.cpp; do
        echo "$f"
    done | xargs -P "$jobs" -I {} sh -c 'f=$1; o=$2; shift 2; "$@" -O2 -std=c++11 -c "$f" -o "$o/$(basename "$f" .cpp).o"' \
        sh {} "$work/obj" "$compiler" "$@"
    rm -f "$prefix/lib/libalglib.a"
    "$archiver" rcs "$prefix/lib/libalglib.a" "$work"/obj/*.o
    cp "$work"/src/src/*.h "$prefix/include/libalglib/"
    cat > "$prefix/lib/cmake/ALGLIB/ALGLIBConfig.cmake" <<CONFIG
# ALGLIB compiled for $target by tools/cross/prepare_parts.sh: the names of Debian's package.
get_filename_component(_alglib_prefix "\${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(ALGLIB_FOUND TRUE)
set(ALGLIB_INCLUDE_DIRS "\${_alglib_prefix}/include/libalglib")
set(ALGLIB_LIB "\${_alglib_prefix}/lib/libalglib.a")
CONFIG
    rm -rf "$work"
}

# link_pcg PREFIX: pcg-cpp is header-only, and a cross compiler must not search /usr/include
# (the build machine's C library's headers): its three headers are linked into a folder of their
# own.
link_pcg() {
    [ -f "$1/include/pcg_random.hpp" ] && return
    mkdir -p "$1/include"
    for h in pcg_random.hpp pcg_extras.hpp pcg_uint128.hpp; do
        ln -sf "/usr/include/$h" "$1/include/$h"
    done
}
