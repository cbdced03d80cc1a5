#!/usr/bin/env bash
# Qt's own options reach the toolkit past the program's command line: started with -qwindowgeometry and
# -style in a real X server, the main window shows where the geometry puts it (by default the program
# centres it).
# Usage: xvfb-run -a toolkit-options.sh PROGRAM
set -euo pipefail
# shellcheck source=scripts/wait.sh
source "$(dirname "$0")/../../scripts/wait.sh"

"$1" -qwindowgeometry +123+45 -style Windows &
pid=$!
on_exit end_process "$pid"

window=$(main_window --while "$pid")
position=$(xdotool getwindowgeometry --shell "$window" | grep -E '^[XY]=' | xargs)
[ "$position" = "X=123 Y=45" ] || { echo "main window at $position, expected X=123 Y=45"; exit 1; }
echo "main window at $position"
