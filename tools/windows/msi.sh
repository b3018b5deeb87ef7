#!/bin/sh
# The MSI of the Windows edition, for Group Policy software installation, opsi and
# `msiexec /i … /qn`: the portable folder installed for all users into
# C:\Program Files\Galaxie-Rotation, a Start-menu entry, the .galaxie type with its icon and open
# command, an entry under "Apps" with version, publisher, size and folder, and an upgrade code, so that a newer MSI replaces an older one. Built by Debian's
# wixl (msitools), which has no installer dialogs (none are needed for /qn or Group Policy) and
# takes the architecture from -a, not from the package's Platform.
# The product code follows from the version (a name-based UUID), so that the same version always
# has the same code and opsi's uninstall script can name it (msi_product_code below).
# Usage: msi.sh <portable folder> <version> <output .msi>
#        msi.sh --product-code <version>
set -eu

# The one upgrade code of the program for all its versions: never change it, or a new MSI
# installs beside the old one instead of replacing it.
UPGRADE_CODE=2F6CDDB7-7429-4DC4-A27C-AADFF561E278

# A UUID of version 5's form from SHA-1 of the name: 8-4-4-4-12 hex digits, the version digit 5,
# the variant bits 10.
msi_product_code() {
    h=$(printf 'galaxy-rotation MSI %s' "$1" | sha1sum | cut -c1-32 | tr 'a-f' 'A-F')
    variant=$(printf '%X' $(( (0x$(echo "$h" | cut -c17) & 3) | 8 )))
    echo "$(echo "$h" | cut -c1-8)-$(echo "$h" | cut -c9-12)-5$(echo "$h" | cut -c14-16)-$variant$(echo "$h" | cut -c18-20)-$(echo "$h" | cut -c21-32)"
}
if [ "${1:-}" = --product-code ]; then
    msi_product_code "$2"
    exit 0
fi

stage=$(cd "$1" && pwd)
version=$2
mkdir -p "$(dirname "$3")"
out=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
work=$(mktemp -d)
trap '[ -n "${KEEP_WXS:-}" ] && cp "$work/galaxy-rotation.wxs" "$KEEP_WXS"; rm -rf "$work"' EXIT
product_code=$(msi_product_code "$version")
# For "Apps": Windows Installer counts the size itself, ARPSIZE (KiB) says it where it does not.
size_kb=$(du -sk "$stage" | cut -f 1)
# Windows Installer compares three parts of a version; "0.1" is "0.1.0".
case "$version" in
    *.*.*) msi_version=$version ;;
    *.*) msi_version=$version.0 ;;
    *) msi_version=$version.0.0 ;;
esac

# XML-escaped text.
xml() { printf '%s' "$1" | sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; s/"/\&quot;/g'; }
# An identifier for a path below the folder, unique and of the characters MSI allows.
ident() { printf '%s_%s' "$1" "$(printf '%s' "$2" | sha1sum | cut -c1-16)"; }

# dir_body RELATIVE INDENT: the components of the files of that folder, then its subfolders.
dir_body() {
    rel=$1
    pad=$2
    for f in $(cd "$stage/$rel" && find . -maxdepth 1 -type f | sed 's|^\./||' | LC_ALL=C sort); do
        path=${rel:+$rel/}$f
        echo "$pad<Component Id=\"$(ident c "$path")\" Guid=\"*\" Win64=\"yes\">"
        echo "$pad  <File Id=\"$(ident f "$path")\" Name=\"$(xml "$f")\" Source=\"$(xml "$path")\" KeyPath=\"yes\"/>"
        echo "$pad</Component>"
        echo "$(ident c "$path")" >> "$work/components"
    done
    for d in $(cd "$stage/$rel" && find . -mindepth 1 -maxdepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort); do
        sub=${rel:+$rel/}$d
        echo "$pad<Directory Id=\"$(ident d "$sub")\" Name=\"$(xml "$d")\">"
        (dir_body "$sub" "$pad  ")
        echo "$pad</Directory>"
    done
}
case "$(cd "$stage" && find . -name '* *' | head -n 1)" in
    "") ;;
    *) echo "msi: file names with blanks are not supported here"; exit 1 ;;
esac
: > "$work/components"
files=$(dir_body "" "            ")

prog_id=galaxy-rotation.Sitzung
{
cat <<WXS
<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="$product_code" Name="Galaxie-Rotation" Version="$msi_version" Language="1031"
           Codepage="1252" Manufacturer="galaxy-rotation authors" UpgradeCode="$UPGRADE_CODE">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine"
             Description="Galaxie-Rotation $version" Comments="Rotationskurven von Scheibengalaxien"
             Manufacturer="galaxy-rotation authors" Languages="1031" SummaryCodepage="1252"/>
    <Media Id="1" Cabinet="galaxy.cab" EmbedCab="yes"/>
    <MajorUpgrade DowngradeErrorMessage="Eine neuere Version von Galaxie-Rotation ist schon installiert."/>
    <Icon Id="galaxy.ico" SourceFile="galaxy-rotation.ico"/>
    <Property Id="ARPPRODUCTICON" Value="galaxy.ico"/>
    <Property Id="ARPNOMODIFY" Value="1"/>
    <Property Id="ARPNOREPAIR" Value="1"/>
    <Property Id="ARPCONTACT" Value="galaxy-rotation authors"/>
    <Property Id="ARPSIZE" Value="$size_kb"/>
    <CustomAction Id="SetInstallLocation" Property="ARPINSTALLLOCATION" Value="[INSTALLDIR]"/>
    <InstallExecuteSequence>
      <Custom Action="SetInstallLocation" After="CostFinalize"/>
    </InstallExecuteSequence>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name="Galaxie-Rotation">
$files
          <Component Id="FileType" Guid="*" Win64="yes">
            <RegistryValue Root="HKLM" Key="Software\\Classes\\.galaxie" Type="string" Value="$prog_id" KeyPath="yes"/>
            <RegistryValue Root="HKLM" Key="Software\\Classes\\$prog_id" Type="string" Value="Galaxie-Rotation-Sitzung"/>
            <RegistryValue Root="HKLM" Key="Software\\Classes\\$prog_id\\DefaultIcon" Type="string" Value="[INSTALLDIR]galaxy-rotation.ico"/>
            <RegistryValue Root="HKLM" Key="Software\\Classes\\$prog_id\\shell\\open\\command" Type="string" Value="&quot;[INSTALLDIR]galaxy-rotation.exe&quot; &quot;%1&quot;"/>
          </Component>
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder">
        <Component Id="StartMenu" Guid="D5058EE4-51A2-4789-90C2-12F7349088C2" Win64="yes">
          <Shortcut Id="StartMenuShortcut" Name="Galaxie-Rotation" Description="Rotationskurven von Scheibengalaxien"
                    Target="[INSTALLDIR]galaxy-rotation.exe" WorkingDirectory="INSTALLDIR"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id="Program" Title="Galaxie-Rotation" Level="1">
$(sed 's|.*|      <ComponentRef Id="&"/>|' "$work/components")
      <ComponentRef Id="FileType"/>
      <ComponentRef Id="StartMenu"/>
    </Feature>
  </Product>
</Wix>
WXS
} > "$work/galaxy-rotation.wxs"
rm -f "$out"
# wixl takes the files' sources relative to the folder it runs in.
(cd "$stage" && wixl -a x64 -o "$out" "$work/galaxy-rotation.wxs")
