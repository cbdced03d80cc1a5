#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the program, its desktop entry, its icons
# and its metadata land where a Linux desktop looks for them, and that they agree with each other.
# Usage: check-install.sh BUILD_DIR APP_ID
set -euo pipefail

build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
expect() {
  if [ ! -f "$prefix/$1" ]; then
    echo "missing after install: $1"
    status=1
  fi
}

expect bin/valutix
[ ! -f "$prefix/bin/valutix" ] || [ -x "$prefix/bin/valutix" ] || { echo "not executable: bin/valutix"; status=1; }
expect "share/applications/$id.desktop"
expect "share/metainfo/$id.metainfo.xml"
for size in 16 32 48 64 128 256; do
  expect "share/icons/hicolor/${size}x${size}/apps/valutix.png"
done
expect share/icons/hicolor/scalable/apps/valutix.svg
[ "$status" -eq 0 ] || exit "$status"

# The installed tree as a software centre reads it: metainfo, desktop entry and icon found together.
appstreamcli validate-tree --no-net "$prefix"
