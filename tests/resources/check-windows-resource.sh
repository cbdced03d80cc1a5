#!/usr/bin/env bash
# Compiles each program's Windows resource script with the cross windres, decompiles the result and
# compares its version resource with the expected one (EXPECTED_DIR/version-resource.expected.rc
# for valutix, version-resource-cli.expected.rc for valutix-cli); checks that each carries an
# application manifest, and that "MAINICON" is one 32 x 32, 16-colour image.
# Usage: check-windows-resource.sh WINDRES RESOURCES_DIR EXPECTED_DIR
set -euo pipefail

windres=$1
resources=$2
expected=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for program in valutix valutix-cli; do
  (cd "$resources" && "$windres" --preprocessor=cpp --preprocessor-arg=-P -i "$program.rc" -O res -o "$work/$program.res")
  "$windres" -i "$work/$program.res" -O rc -o "$work/$program.decompiled.rc"
  sed -n '/^1 VERSIONINFO/,/^END/p' "$work/$program.decompiled.rc" >"$work/$program.version.rc"
  diff -u "$expected/version-resource${program#valutix}.expected.rc" "$work/$program.version.rc"
  # The manifest: resource 1 of type 24, which Windows reads when it starts the program.
  grep -q '^1 24 /\* RT_MANIFEST \*/' "$work/$program.decompiled.rc" || {
    echo "$program: no application manifest" >&2
    exit 1
  }
  # Every resource in French (France).
  [ "$(grep '^LANGUAGE' "$work/$program.decompiled.rc" | sort -u)" = "LANGUAGE 12, 1" ]
done

# Width 32, height 32, 16 colours; 1 plane, 4 bits per pixel, 744 bytes of image data.
sed -n '/^"MAINICON" 14 /,/^END/p' "$work/valutix.decompiled.rc" | grep -qF '"\040\040\020\000", 1, 4, 0x2e8L, 1'
