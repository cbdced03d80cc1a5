#!/usr/bin/env bash
# Builds the Windows installer (resources/valutix.wxs) from a folder laid out as the zip is, with
# wixl: every file of the folder, per machine into Program Files\Valutix.
# Usage: msi-windows.sh FOLDER VERSION OUTPUT.msi
# VERSION has the program's four fields, a.b.c.d. Windows Installer compares only three, a.b.c, so
# the installer's version carries the last two as one: a.b.(c * 1000 + d), with d below 1000 and
# that field at most 65535 (c at most 65). 2.1.0.2 is 2.1.2, 2.1.0.3 is 2.1.3, 2.1.1.0 is 2.1.1000:
# each later version of the program is a later version of its installer, which replaces an older
# one. The entry in the installed programs shows the four fields.
set -euo pipefail

folder=$(cd "$1" && pwd)
version=$2
output=$3
repo=$(cd "$(dirname "$0")/.." && pwd)

IFS=. read -r major minor patch tweak rest <<<"$version"
if [ -n "$rest" ] || ! [[ $major$minor$patch$tweak =~ ^[0-9]+$ ]] || [ -z "$tweak" ] ||
  ((major > 255 || minor > 255 || tweak > 999 || patch * 1000 + tweak > 65535)); then
  echo "msi-windows.sh: version $version does not fit an installer's a.b.(c * 1000 + d)" >&2
  exit 1
fi
msi_version=$major.$minor.$((patch * 1000 + tweak))

# wixl finds its files relative to the source: the source, the icon and the folder sit together.
src=$(mktemp -d)
trap 'rm -rf "$src"' EXIT
cp "$repo/resources/valutix.wxs" "$repo/resources/valutix.ico" "$src/"
ln -s "$folder" "$src/stage"
(cd "$folder" && find . -type f ! -path ./valutix.exe | LC_ALL=C sort |
  wixl-heat -p ./ --directory-ref INSTALLDIR --component-group Files --var var.StageDir --win64) \
  >"$src/files.wxs"
size_kb=$(du -sk --apparent-size "$folder" | cut -f1)
(cd "$src" && wixl -a x64 -D StageDir=stage -D ResourcesDir=. -D Win64=yes -D "Version=$version" \
  -D "MsiVersion=$msi_version" -D "SizeKb=$size_kb" -o installer.msi valutix.wxs files.wxs)
mv "$src/installer.msi" "$output"
