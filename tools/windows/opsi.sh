#!/bin/sh
# The opsi product of the Windows edition, a folder a school's admin packs on its opsi server
# with `opsi-makepackage` (paedML Windows and other school networks deploy through opsi):
#   OPSI/control                      the product: id galaxy-rotation, the version, its scripts
#   CLIENT_DATA/setup.opsiscript      msiexec /i … /qn, exit codes checked
#   CLIENT_DATA/uninstall.opsiscript  msiexec /x {product code} /qn, exit codes checked
#   CLIENT_DATA/<the MSI>
# The templates in assets/windows/opsi name the version and the MSI's product code as @VERSION@
# and @PRODUCT_CODE@.
# Usage: opsi.sh <template folder> <MSI> <version> <product folder to make>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
template=$(cd "$1" && pwd)
msi=$2
version=$3
out=$4
code=$("$here/msi.sh" --product-code "$version")
rm -rf "$out"
mkdir -p "$out/OPSI" "$out/CLIENT_DATA"
fill() { sed -e "s/@VERSION@/$version/g" -e "s/@PRODUCT_CODE@/$code/g" "$1"; }
fill "$template/OPSI/control" > "$out/OPSI/control"
# opsi-script runs on Windows: CR LF line ends.
for script in setup.opsiscript uninstall.opsiscript; do
    fill "$template/CLIENT_DATA/$script" | sed 's/\r*$/\r/' > "$out/CLIENT_DATA/$script"
done
cp "$msi" "$out/CLIENT_DATA/"
