#!/usr/bin/env bash
# Runs the built program in a real X server the way a user would: types an amount, presses Enter
# to convert, Ctrl+C to copy, closes the information dialog, and reads the clipboard.
# Usage: xvfb-run -a smoke.sh PROGRAM
set -euo pipefail

program=$1
LC_ALL=fr_FR.UTF-8 "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Valutix v2$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the main window did not appear"; exit 1; }

xdotool windowfocus --sync "$window"
sleep 0.3
xdotool type --delay 50 '100'
xdotool key Return
sleep 0.3
xdotool key ctrl+c

dialog=""
for _ in $(seq 50); do
  dialog=$(xdotool search --name '^Information$' 2>/dev/null | head -1 || true)
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || { echo "the information dialog did not appear"; exit 1; }

copied=$(xclip -o -selection clipboard)
xdotool windowfocus --sync "$dialog"
xdotool key Return
sleep 0.3
if xdotool search --name '^Information$' >/dev/null 2>&1; then
  echo "the information dialog is still open"
  exit 1
fi

expected='655,96 FRF'
if [ "$copied" != "$expected" ]; then
  echo "clipboard: '$copied', expected '$expected'"
  exit 1
fi
echo "clipboard: $copied"
