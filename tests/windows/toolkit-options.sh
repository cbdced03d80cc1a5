#!/usr/bin/env bash
# Qt's own options reach the toolkit past the program's command line: started with -qwindowgeometry and
# -style in a real X server, the main window shows where the geometry puts it (by default the program
# centres it).
# Usage: xvfb-run -a toolkit-options.sh PROGRAM
set -euo pipefail

"$1" -qwindowgeometry +123+45 -style Windows &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

deadline=$((SECONDS + 30))
until window=$(xdotool search --onlyvisible --name '^Valutix v2$' 2>/dev/null | head -1) && [ -n "$window" ]; do
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before its main window showed"; exit 1; }
  [ "$SECONDS" -lt "$deadline" ] || { echo "the main window did not show within 30 s"; exit 1; }
  sleep 0.05
done
position=$(xdotool getwindowgeometry --shell "$window" | grep -E '^[XY]=' | xargs)
[ "$position" = "X=123 Y=45" ] || { echo "main window at $position, expected X=123 Y=45"; exit 1; }
echo "main window at $position"
