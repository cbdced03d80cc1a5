# shellcheck shell=bash
# Sourced by scripts that run the program on Wayland: starts weston (X11 backend, software
# rendering) inside the X server of xvfb-session.sh, with a runtime folder of its own, exports
# WAYLAND_DISPLAY and gives weston's window the X keyboard focus, so that xdotool types into it.
# Weston runs with --debug: its protocol dump goes to $protocol_log, and weston-screenshooter works.
# Everything started here, and what the script starts in the background, ends with the script.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"
trap 'kill $(jobs -p) "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

# until_true SECONDS WHAT COMMAND...: runs COMMAND until it succeeds, failing after SECONDS.
until_true() {
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "timed out waiting for $what" >&2
      exit 1
    fi
    sleep 0.05
  done
}

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=valutix-wayland
protocol_log=$work/protocol.log
# A plain desktop: no panel, one colour behind the windows, no on-screen keyboard over them.
cat >"$work/weston.ini" <<'INI'
[shell]
background-color=0xff5a6e82
panel-position=none

[input-method]
path=
INI
weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
  --width=800 --height=600 --idle-time=0 --debug >"$work/weston.log" 2>&1 &
until_true 20 "weston's socket" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
weston-debug proto >"$protocol_log" 2>&1 &
compositor=$(timeout 20 xdotool search --sync --classname '^weston-' | head -n 1)
# Weston hands the keyboard to what it last focused when its window gets the X focus: giving it
# the X focus before any program starts lets a program's window keep the focus it gets on mapping.
xdotool windowfocus --sync "$compositor"

# client_titled TITLE: the connection, as the dump names it, that gave a window this title.
client_titled() {
  grep -m 1 -o "client [0-9a-fx]* rq xdg_toplevel@[0-9]*\\.set_title(\"$1\")" "$protocol_log" |
    cut -d ' ' -f 2
}

# focus_is_on CLIENT: whether the keyboard focus went last to one of that connection's windows.
focus_is_on() {
  grep "ev wl_keyboard@[0-9]*\\.enter(" "$protocol_log" | tail -n 1 | grep -q "client $1 "
}
