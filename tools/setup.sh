#!/bin/sh
# Installs the Debian packages the build and the tests need, and nothing when all are present.
# As root it runs apt-get itself; otherwise it prints the one command to run and stops.
set -eu

PACKAGES="cmake ninja-build make g++ pkg-config qt6-base-dev libgl-dev libalglib-dev libpcg-cpp-dev \
libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 fontconfig libfontconfig-dev \
xvfb xauth xdotool imagemagick xclip desktop-file-utils time"

missing=""
for p in $PACKAGES; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing="$missing $p"
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    # shellcheck disable=SC2086
    apt-get install -y -q --no-install-recommends $missing
else
    echo "These Debian packages are missing:$missing"
    echo "Install them with:"
    echo "    sudo apt-get install -y --no-install-recommends$missing"
    exit 1
fi
