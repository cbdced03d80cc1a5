#!/usr/bin/env bash
# Runs the built program under a real window manager on Xvfb and checks, through what the window
# manager publishes, how a user meets its windows: where the frames lie, which window is in front,
# which actions the boxes offer, one taskbar entry, minimizing the program as a whole, and a close
# request to the main window while a modal window is open; -iconic and --iconic.
# Usage: desktop.sh PROGRAM WINDOW_MANAGER   (metacity or openbox; in an X server of scripts/xvfb-session.sh)
set -euo pipefail

program=$1
wm=$2
# shellcheck source=scripts/xvfb-session.sh
source "$(dirname "$0")/../../scripts/xvfb-session.sh"

fail() {
  echo "$wm: $1" >&2
  exit 1
}

# await COMMAND...: waits 20 s at most for COMMAND to succeed; fails at once if the program ends.
await() {
  poll --while "$program_pid" 20 "$*" "$@"
}

window_manager "$wm" || fail "no window manager"

# start_program [OPTION...]: starts the program, which ends with the script if not before.
start_program() {
  LC_ALL=fr_FR.UTF-8 "$program" "$@" >"$work/program.log" 2>&1 &
  program_pid=$!
  on_exit end_process "$program_pid"
}

# atoms ID PROPERTY: the property's atoms or window ids, one a line.
atoms() {
  xprop -id "$1" "$2" | sed 's/^[^=]*= *//' | tr ',' '\n' | tr -d ' ' | grep -v '^$' || true
}
root_list() {
  xprop -root "$1" | sed 's/^[^#]*# *//' | tr ',' '\n' | tr -d ' ' | while read -r id; do
    printf '%d\n' "$id"
  done
}
# corner ID: the outer top-left corner, frame included, as "X,Y".
corner() {
  local extents x y
  read -r -a extents <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= *//' | tr -d ',')"
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }')
  echo "$((x - extents[0])),$((y - extents[2]))"
}
framed() {
  xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='
}
# taskbar: the windows a taskbar lists, _NET_CLIENT_LIST minus those that skip it.
taskbar() {
  local id
  for id in $(root_list _NET_CLIENT_LIST); do
    atoms "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || echo "$id"
  done
}
minimized() {
  xprop -id "$1" WM_STATE | grep -q 'Iconic'
}
key_in() {
  xdotool windowactivate --sync "$1" key "$2"
}

start_program
main=$(main_window --while "$program_pid") || fail "the main window did not appear"
await framed "$main" || fail "the main window has no frame"
[ "$(corner "$main")" = 320,126 ] || fail "main window's outer corner at $(corner "$main"), not 320,126"
atoms "$main" _NET_WM_ALLOWED_ACTIONS | grep -qx _NET_WM_ACTION_MINIMIZE || fail "main window: no minimize"
! atoms "$main" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE || fail "main window: maximize allowed"
# The icon the window manager draws in panels, menus and switchers, at the sizes they use.
icons=$(xprop -id "$main" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr -dc '0-9x\n' | paste -sd' ')
[ "$icons" = "16x16 24x24 32x32 48x48 64x64" ] || fail "main window's icon sizes: $icons"

# The information window: a normal window at its designed place, which the main window covers.
key_in "$main" ctrl+i
infos=$(window_titled --while "$program_pid" 'Infos Pratiques') || fail "the information window did not appear"
await framed "$infos" || fail "the information window has no frame"
[ "$(corner "$infos")" = 280,152 ] || fail "information window's corner at $(corner "$infos")"
[ -z "$(xprop -id "$infos" WM_TRANSIENT_FOR | grep 'window id')" ] || fail "information window is transient"
for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE CLOSE; do
  atoms "$infos" _NET_WM_ALLOWED_ACTIONS | grep -qx "_NET_WM_ACTION_$action" ||
    fail "information window: no $action"
done
# metacity minimizes only windows that have a taskbar entry of their own; openbox lets it be.
if [ "$wm" = openbox ]; then
  atoms "$infos" _NET_WM_ALLOWED_ACTIONS | grep -qx _NET_WM_ACTION_MINIMIZE ||
    fail "information window: no minimize"
fi
[ "$(taskbar)" = "$main" ] || fail "taskbar lists $(taskbar | tr '\n' ' '), not the main window alone"
xdotool windowactivate --sync "$main"
main_on_top() {
  [ "$(root_list _NET_CLIENT_LIST_STACKING | grep -xE "$main|$infos" | tail -n 1)" = "$main" ]
}
await main_on_top || fail "the main window stays under the information window"

# Minimizing the main window takes the information window along; restoring brings both back.
xdotool windowminimize --sync "$main"
await minimized "$main" || fail "the main window did not minimize"
await gone 'Infos Pratiques' || fail "the information window stayed on the screen"
xdotool windowactivate --sync "$main"
await viewable 'Infos Pratiques' || fail "the information window did not come back"
[ "$(corner "$infos")" = 280,152 ] || fail "information window came back at $(corner "$infos")"
[ "$(taskbar)" = "$main" ] || fail "after restoring, the taskbar lists $(taskbar | tr '\n' ' ')"

# Moved by the user, closed and shown again, the information window comes back where it was put.
wmctrl -i -r "$infos" -e 0,150,60,-1,-1
moved() {
  [ "$(corner "$infos")" != 280,152 ]
}
await moved || fail "the information window did not move"
put=$(corner "$infos")
wmctrl -i -c "$infos"
await gone 'Infos Pratiques' || fail "the information window did not close"
key_in "$main" ctrl+i
infos=$(window_titled --while "$program_pid" 'Infos Pratiques') || fail "the information window did not come back"
await framed "$infos" || fail "the information window came back without a frame"
[ "$(corner "$infos")" = "$put" ] || fail "information window came back at $(corner "$infos"), not $put"

# The about window, then a close request to the main window while it is open: exit status 0.
key_in "$main" ctrl+a
about=$(window_titled --while "$program_pid" 'A propos...') || fail "the about window did not appear"
await framed "$about" || fail "the about window has no frame"
[ "$(corner "$about")" = 308,147 ] || fail "about window's corner at $(corner "$about")"
[ "$(taskbar)" = "$main" ] || fail "with the about window, the taskbar lists $(taskbar | tr '\n' ' ')"
# close_ends_program: sends _NET_CLOSE_WINDOW to the main window, then waits for status 0.
close_ends_program() {
  local status=0
  wmctrl -i -c "$main"
  poll 20 "the program to end" ended "$program_pid" || fail "the program did not end on $1"
  wait "$program_pid" || status=$?
  [ "$status" = 0 ] || fail "exit status $status on $1"
}
close_ends_program "a close request while the about window is open"

# The same while a message dialog is the modal window: the quit question ends unanswered.
start_program
main=$(main_window --while "$program_pid") || fail "the main window did not appear again"
key_in "$main" ctrl+q
await viewable 'Confirm' || fail "the quit question did not appear"
close_ends_program "a close request while the quit question is open"
# Started with the X toolkit's -iconic, in either spelling: the main window minimized, no secondary
# window mapped.
started_iconic() {
  main=$(xdotool search --name "^$main_title\$" | head -n 1) && [ -n "$main" ] && minimized "$main"
}
for iconic in -iconic --iconic; do
  start_program "$iconic"
  await started_iconic || fail "$iconic: the main window is not minimized"
  [ -z "$(xdotool search --onlyvisible --name '^(Infos Pratiques|A propos...)$')" ] ||
    fail "$iconic: a secondary window is on the screen"
  close_ends_program "a close request to the program started minimized by $iconic"
done
echo "$wm: frames, stacking, actions, taskbar, minimize and close while modal as expected"
