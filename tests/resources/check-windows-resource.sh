#!/usr/bin/env bash
# Compiles the Windows resource script with the cross windres, decompiles the result and compares
# the version resource with the expected one; checks that "MAINICON" is one 32 x 32, 16-colour image.
# Usage: check-windows-resource.sh WINDRES RESOURCES_DIR EXPECTED_VERSION_RC
set -euo pipefail

windres=$1
resources=$2
expected=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$resources" && "$windres" --preprocessor=cpp --preprocessor-arg=-P -i valutix.rc -O res -o "$work/valutix.res")
"$windres" -i "$work/valutix.res" -O rc -o "$work/valutix.decompiled.rc"

sed -n '/^1 VERSIONINFO/,$p' "$work/valutix.decompiled.rc" >"$work/version.rc"
diff -u "$expected" "$work/version.rc"

# Width 32, height 32, 16 colours; 1 plane, 4 bits per pixel, 744 bytes of image data.
grep -qF '"\040\040\020\000", 1, 4, 0x2e8L, 1' "$work/valutix.decompiled.rc"
# Every resource in French (France).
[ "$(grep '^LANGUAGE' "$work/valutix.decompiled.rc" | sort -u)" = "LANGUAGE 12, 1" ]
