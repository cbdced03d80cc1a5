#!/usr/bin/env bash
# How sharp the main window's text is at a fractional scale, on XWayland (the program's default in a
# Wayland session) against native Wayland: GNOME Shell headless on a 1920 x 1200 virtual screen at
# 150 % (mutter's scale-monitor-framebuffer), a screenshot of each, and two figures over the eight
# direction labels: the standard deviation of the Laplacian (edge contrast; lower is blurrier) and
# the share of pixels between dark and light (64 to 200 of 255; higher is blurrier).
# Usage: bench/startup/fractional-scale.sh [VALUTIX_BINARY]   (under dbus-run-session)
set -euo pipefail

valutix=$(realpath "${1:-build/release/windows/valutix}")
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/wait.sh
source scripts/wait.sh
work=$(mktemp -d)
on_exit rm -rf "$work"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
export XDG_DATA_DIRS=$PWD/scripts:/usr/local/share:/usr/share
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-update-activation-environment HOME XDG_RUNTIME_DIR XDG_DATA_DIRS
gsettings set org.gnome.mutter experimental-features "['scale-monitor-framebuffer']"
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME WAYLAND_DISPLAY=valutix-scale
DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS gnome-shell --mode=valutix-checks --headless --wayland \
  --wayland-display "$WAYLAND_DISPLAY" --virtual-monitor 1920x1200 >"$work/shell.log" 2>&1 &
on_exit end_process "$!"
poll 20 "XWayland" grep -q "Using public X11 display" "$work/shell.log"
DISPLAY=$(grep -o -m 1 'Using public X11 display :[0-9]*' "$work/shell.log" | grep -o ':[0-9]*')
export DISPLAY
for key in "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*; do export XAUTHORITY=$key; done

shell() {
  gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.gnome.Shell.Eval "const window = title => global.display.list_all_windows()
      .find(w => w.get_title() == title); $1"
}
poll 20 "the shell" sh -c "gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
  --method org.gnome.Shell.Eval '!Main.layoutManager._startingUp' | grep -q \"'true'\""
display_config() {
  gdbus call --session --dest org.gnome.Mutter.DisplayConfig --object-path /org/gnome/Mutter/DisplayConfig \
    --method "org.gnome.Mutter.DisplayConfig.$1" "${@:2}"
}
state=$(display_config GetCurrentState)
serial=$(grep -o '^(uint32 [0-9]*' <<<"$state" | grep -o '[0-9]*$')
mode=$(grep -o "'1920x1200@[0-9.]*'" <<<"$state" | head -n 1 | tr -d "'")
display_config ApplyMonitorsConfig "$serial" 1 "[(0, 0, 1.5, 0, true, [('Meta-0', '$mode', @a{sv} {})])]" \
  "@a{sv} {}" >/dev/null

shows() {
  shell "window('Valutix v2') != null && window('Valutix v2').get_frame_rect().width > 0" | grep -q "'true'"
}
screenshot() {
  rm -f "$1"
  gdbus call --session --dest org.gnome.Shell.Screenshot --object-path /org/gnome/Shell/Screenshot \
    --method org.gnome.Shell.Screenshot.Screenshot false false "$1" >/dev/null
}
pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}'
}
# The window is painted once the pixel at its middle is no longer the desktop's.
screenshot "$work/desktop.png"
painted() {
  screenshot "$work/screen.png"
  [ "$(pixel "$work/screen.png" "$1" "$2")" != "$(pixel "$work/desktop.png" "$1" "$2")" ]
}
printf '%-9s %14s %14s\n' platform "Laplacian SD" "intermediate"
for platform in xcb wayland; do
  QT_QPA_PLATFORM=$platform LC_ALL=fr_FR.UTF-8 "$valutix" >/dev/null 2>&1 &
  pid=$!
  poll --while "$pid" 20 "the main window" shows
  read -r x y w h <<<"$(shell "const r = window('Valutix v2').get_frame_rect(); [r.x, r.y, r.width, r.height]" |
    grep -o '\[.*\]' | tr -d '[]' | tr ',' ' ')"
  # In screen pixels; the labels' column lies 15 px in and 125 px down on XWayland's frame (a title
  # bar of 37 px), 14 and 115 px on Qt's own (30 px).
  scale=1.5
  left=$(awk -v v="$x" -v s=$scale 'BEGIN { print int(v * s) }')
  top=$(awk -v v="$y" -v s=$scale 'BEGIN { print int(v * s) }')
  poll --while "$pid" 20 "the window to be painted" painted \
    "$(awk -v v="$x" -v d="$w" 'BEGIN { print int((v + d / 2) * 1.5) }')" \
    "$(awk -v v="$y" -v d="$h" 'BEGIN { print int((v + d / 2) * 1.5) }')"
  if [ "$platform" = xcb ]; then
    labels=190x290+$((left + 15))+$((top + 125))
  else
    labels=190x290+$((left + 14))+$((top + 115))
  fi
  convert "$work/screen.png" -crop "$labels" +repage "$work/labels.png"
  laplacian=$(convert "$work/labels.png" -colorspace gray -define convolve:scale='!' \
    -morphology Convolve Laplacian:0 -format '%[fx:standard_deviation]' info:)
  intermediate=$(convert "$work/labels.png" -colorspace gray -depth 8 txt:- |
    awk 'NR > 1 { split($2, v, /[(),]/); if (v[2] > 64 && v[2] < 200) m++; n++ } END { printf "%.3f", m / n }')
  printf '%-9s %14.4f %14s\n' "$platform" "$laplacian" "$intermediate"
  end_process "$pid"
done
