# shellcheck shell=bash
# Sourced by scripts that run the program on Wayland: starts weston (X11 backend, software
# rendering) inside the X server of xvfb-session.sh, with a runtime folder of its own, exports
# WAYLAND_DISPLAY and gives weston's window the X keyboard focus, so that xdotool types into it.
# Weston runs with --debug: its protocol dump goes to $protocol_log, and weston-screenshooter works.
# Weston and the dump end with the script, after what the script itself starts (on_exit).
# shellcheck source=scripts/xvfb-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"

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
weston_pid=$!
on_exit end_process "$weston_pid"
poll --while "$weston_pid" 20 "weston's socket" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
weston-debug proto >"$protocol_log" 2>&1 &
on_exit end_process "$!"
# weston_window: the id of weston's own X window.
weston_window() {
  xdotool search --classname '^weston-' 2>/dev/null | head -n 1 | grep .
}
poll --while "$weston_pid" 20 "weston's window" weston_window
compositor=$(weston_window)
# Weston hands the keyboard to what it last focused when its window gets the X focus: giving it
# the X focus before any program starts lets a program's window keep the focus it gets on mapping.
xdotool windowfocus --sync "$compositor"

# client_titled TITLE: the connection, as the dump names it, that gave a window this title: its
# address, which weston 14 follows with the client's process ("0x... (PID n)"), weston 10 not.
client_titled() {
  grep -m 1 -o "client [0-9a-fx]*\( (PID [0-9]*)\)\? rq xdg_toplevel@[0-9]*\\.set_title(\"$1\")" "$protocol_log" |
    sed 's/^client \(.*\) rq .*$/\1/' | grep .
}

# focus_is_on CLIENT: whether the keyboard focus went last to one of that connection's windows.
focus_is_on() {
  grep "ev wl_keyboard@[0-9]*\\.enter(" "$protocol_log" | tail -n 1 | grep -q "client $1 "
}
