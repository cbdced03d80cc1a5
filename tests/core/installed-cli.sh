#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed companion in a French locale: it
# must run from wherever the prefix is, with nothing of the build tree.
# Usage: installed-cli.sh BUILD_DIR [EMULATOR...]
set -euo pipefail

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null

out=$(env -u LC_ALL -u LC_NUMERIC LANG=fr_FR.UTF-8 "${@:2}" "$prefix/bin/valutix-cli" convert 1000)
# French groups with a narrow no-break space.
if [ "$out" != $'6\xe2\x80\xaf559,57 FRF' ]; then
  echo "the installed companion printed '$out'" >&2
  exit 1
fi
