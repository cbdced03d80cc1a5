#!/usr/bin/env bash
# A screenshot of Valutix running natively on Wayland: weston (X11 backend) inside Xvfb, the main
# window after a conversion, with the title bar Qt draws there, saved as docs/wayland.png.
# Usage: scripts/screenshot-wayland.sh [VALUTIX_BINARY]   (default: build/release/windows/valutix)
set -euo pipefail

binary=""
if [ $# -ge 1 ]; then
  binary=$(realpath "$1")
fi
cd "$(dirname "$0")/.."
binary=${binary:-$PWD/build/release/windows/valutix}
mkdir -p docs
# shellcheck source=scripts/weston-session.sh
source scripts/weston-session.sh

# screenshot NAME: the whole output as $work/NAME.png (the screenshooter saves into its folder).
screenshot() {
  (cd "$work" && timeout 20 weston-screenshooter)
  mv "$work"/wayland-screenshot-*.png "$work/$1.png"
}

QT_QPA_PLATFORM=wayland LC_ALL=fr_FR.UTF-8 "$binary" >/dev/null 2>&1 &
program_pid=$!
on_exit end_process "$program_pid"
poll --while "$program_pid" 20 "the main window" client_titled "$main_title"
client=$(client_titled "$main_title")
poll --while "$program_pid" 20 "the focus in the main window" focus_is_on "$client"
xdotool type --delay 50 100
xdotool key Return
# Weston's pointer to the top left corner of the output, where it never places a window.
xdotool mousemove --sync 0 0
screenshot program
# Cut down to the window, on the desktop's one colour, without the pointer in the corner.
convert "$work/program.png" -fill '#5a6e82' -draw 'rectangle 0,0 31,31' -fuzz 8% -trim +repage \
  docs/wayland.png
echo docs/wayland.png
