#!/usr/bin/env bash
# Regenerates the icon files into a temporary folder and compares them with the committed ones.
# Usage: check-icons-reproducible.sh PYTHON RESOURCES_DIR
set -euo pipefail

python=$1
resources=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$python" "$resources/make-icons.py" "$out"
status=0
for f in "$out"/valutix.ico "$out"/icons/*; do
  committed=$resources/${f#"$out"/}
  if ! cmp -s "$f" "$committed"; then
    echo "differs from the generator's output: $committed"
    status=1
  fi
done
exit "$status"
