# shellcheck shell=bash
# Sourced by scripts that need an X server: starts Xvfb on a free display, exports DISPLAY and makes a
# scratch folder $work; the server and the folder go away when the script exits (wait.sh's
# on_exit: the script adds what it starts, which ends first). Its screen is 1024x768 unless
# xvfb_screen (WIDTHxHEIGHTxDEPTH) names another. window_manager starts one on it.
# shellcheck source=scripts/wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
work=$(mktemp -d)
on_exit rm -rf "$work"
# Xvfb writes the number of the display it picked to the descriptor given. -noreset: by default the
# server resets when its last client disconnects, and drops every connection still in its
# handshake, so a program started while a poll's xprop or xdotool came and went could fail to open
# the display.
Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp -noreset 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb_pid=$!
on_exit end_process "$xvfb_pid"
if ! poll --while "$xvfb_pid" 20 "Xvfb to open a display" test -s "$work/display"; then
  cat "$work/xvfb.log" >&2
  exit 1
fi
DISPLAY=:$(cat "$work/display")
export DISPLAY

# window_manager COMMAND [ARGUMENT...]: starts a window manager (metacity, openbox, or one of
# desktop-session.sh's) on the display, which ends with the script, and waits until it announces
# itself on the root window; fails, with its own words, if it does not.
window_manager() {
  "$@" >"$work/wm.log" 2>&1 &
  local pid=$!
  on_exit end_process "$pid"
  if ! poll --while "$pid" 20 "the window manager" wm_ready; then
    cat "$work/wm.log" >&2
    return 1
  fi
}
