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

# Room for the main window at twice the density, at its place.
xvfb_screen=1600x1280x24
# shellcheck source=scripts/xvfb-session.sh
source scripts/xvfb-session.sh
export QT_QPA_PLATFORM=xcb LANG=fr_FR.UTF-8

# drawn ID: whether the window shows its controls, not a bare fill.
drawn() {
  local colours
  colours=$(import -window "$1" png:- 2>/dev/null | identify -format %k - 2>/dev/null) || return 1
  [ "$colours" -gt 16 ]
}

# settled ID: whether two pictures of the window in a row are the same (the marquee's window never
# is, and is taken once drawn).
settled() {
  import -window "$1" "rgb:$work/first.rgb" && import -window "$1" "rgb:$work/second.rgb" &&
    cmp -s "$work/first.rgb" "$work/second.rgb"
}

# shot FILE TITLE [KEY...]: starts the program, presses the keys in its main window, waits for the
# window titled TITLE, saves it as docs/FILE.png and ends the program. With style=NAME before it,
# the program starts with -style NAME; other variables before it (QT_...) reach the program too.
shot() {
  local file=$1 title=$2 program_pid main window
  shift 2
  "$binary" ${style:+-style "$style"} >/dev/null 2>&1 &
  program_pid=$!
  on_exit end_process "$program_pid"
  main=$(main_window --while "$program_pid")
  if [ $# -gt 0 ]; then
    xdotool windowfocus --sync "$main" key --delay 100 "$@"
  fi
  window=$(window_titled --while "$program_pid" "$title")
  poll 20 "docs/$file.png to show the window's controls" drawn "$window" || true
  if [ "$title" != "$main_title" ]; then
    poll 20 "docs/$file.png to stop changing" settled "$window" || true
  fi
  import -window "$window" "docs/$file.png"
  end_process "$program_pid"
  echo "docs/$file.png"
}

shot main-window "$main_title"
shot main-window-converted "$main_title" 1 0 0 Return
shot about-folded "A propos..." ctrl+a
shot about-unfolded "A propos..." ctrl+a Tab space
shot infos "Infos Pratiques" ctrl+i
# A dark desktop, where the program keeps its own style in the desktop's colours; a style named
# on the command line; twice the density.
QT_STYLE_OVERRIDE=Adwaita-Dark shot main-window-dark-desktop "$main_title" 1 0 0 Return
style=Adwaita shot main-window-adwaita "$main_title" 1 0 0 Return
QT_SCALE_FACTOR=2 shot main-window-scale-2 "$main_title" 1 0 0 Return
