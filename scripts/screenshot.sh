#!/usr/bin/env bash
# Screenshots of Valutix's windows, taken under Xvfb into docs/.
# Usage: scripts/screenshot.sh [VALUTIX_BINARY]   (default: build/release/windows/valutix)
set -euo pipefail

binary=""
if [ $# -ge 1 ]; then
  binary=$(realpath "$1")
fi
cd "$(dirname "$0")/.."
binary=${binary:-$PWD/build/release/windows/valutix}
mkdir -p docs

source scripts/xvfb-session.sh
export QT_QPA_PLATFORM=xcb LANG=fr_FR.UTF-8

# window_titled TITLE: the id of the visible window titled TITLE, waiting for it to appear.
window_titled() {
  if ! timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1; then
    echo "no window titled \"$1\" appeared" >&2
    return 1
  fi
}

# shot FILE TITLE [KEY...]: starts the program, presses the keys in its main window, waits for the
# window titled TITLE, saves it as docs/FILE.png and ends the program.
shot() {
  local file=$1 title=$2 program_pid main window
  shift 2
  "$binary" >/dev/null 2>&1 &
  program_pid=$!
  main=$(window_titled "Valutix v2")
  if [ $# -gt 0 ]; then
    xdotool windowfocus --sync "$main" key --delay 100 "$@"
  fi
  window=$(window_titled "$title")
  sleep 0.5 # let the window finish painting
  import -window "$window" "docs/$file.png"
  kill "$program_pid"
  wait "$program_pid" || true # ended by the signal, as intended
  echo "docs/$file.png"
}

shot main-window "Valutix v2"
shot main-window-converted "Valutix v2" 1 0 0 Return
shot about-folded "A propos..." ctrl+a
shot about-unfolded "A propos..." ctrl+a Tab space
shot infos "Infos Pratiques" ctrl+i
