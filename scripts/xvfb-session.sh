# shellcheck shell=bash
# Sourced by scripts that need an X server: starts Xvfb on a free display, exports DISPLAY and makes a
# scratch folder $work; the server and the folder go away when the script exits. Its screen is
# 1024x768 unless xvfb_screen (WIDTHxHEIGHTxDEPTH) names another.
work=$(mktemp -d)
# Xvfb writes the number of the display it picked to the descriptor given.
Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
until [ -s "$work/display" ]; do
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
DISPLAY=:$(cat "$work/display")
export DISPLAY
