#!/usr/bin/env bash
# Runs the built program on a real desktop and checks, through what the desktop itself publishes or
# answers, how a user meets its windows: where the frames lie, which window is in front, which
# boxes each offers, one taskbar and switcher entry, minimizing the program as a whole, the about
# window that belongs to the main window and blocks it, and a close of the main window, by the
# desktop's own close and, on X11, Alt+F4 and a click on its close box, while a modal window is open;
# -iconic and --iconic. On GNOME Shell and KWin the taskbar, the switcher and the close come from the
# desktop's scripting, elsewhere from the window manager's properties and the close request a
# taskbar sends.
set -euo pipefail

program=$1
wm=$2
# shellcheck source=scripts/desktop-session.sh
source "$(dirname "$0")/../../scripts/desktop-session.sh"

fail() {
  echo "$wm: $1" >&2
  exit 1
}

# await COMMAND...: waits 20 s at most for COMMAND to succeed; fails at once if the program ends.
await() {
  poll --while "$program_pid" 20 "$*" "$@"
}

start_desktop "$wm" || fail "the desktop did not start"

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
# frame_extents ID: the frame's left, right, top and bottom widths.
frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= *//' | tr -d ','
}
# corner ID: the outer top-left corner, frame included, as "X,Y".
corner() {
  local extents x y
  read -r -a extents <<<"$(frame_extents "$1")"
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }')
  echo "$((x - extents[0])),$((y - extents[2]))"
}
framed() {
  xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='
}
# size ID: the outer width and height, frame included, as "W H".
size() {
  local extents w h
  read -r -a extents <<<"$(frame_extents "$1")"
  w=$(xwininfo -id "$1" | awk '/^ *Width:/ { print $2 }')
  h=$(xwininfo -id "$1" | awk '/^ *Height:/ { print $2 }')
  echo "$((w + extents[0] + extents[1])) $((h + extents[2] + extents[3]))"
}
# listed taskbar|switcher: the titles of the windows the desktop lists there, one a line, sorted.
# GNOME Shell and KWin say what they list; elsewhere the taskbar is _NET_CLIENT_LIST minus the
# windows that skip it (the switcher is not asked).
listed() {
  local id
  case $wm:$1 in
  gnome-shell-*:taskbar)
    gnome_eval 'global.display.list_all_windows().filter(w => !w.skip_taskbar).map(w => w.get_title())'
    ;;
  gnome-shell-*:switcher)
    gnome_eval 'global.display.get_tab_list(imports.gi.Meta.TabList.NORMAL, null).map(w => w.get_title())'
    ;;
  kwin*:taskbar) kwin_eval 'windows().filter(c => !c.skipTaskbar).map(c => c.caption)' ;;
  kwin*:switcher) kwin_eval 'windows().filter(c => !c.skipSwitcher).map(c => c.caption)' ;;
  *:taskbar)
    for id in $(root_list _NET_CLIENT_LIST); do
      atoms "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
        xprop -id "$id" _NET_WM_NAME | sed 's/^[^"]*"//; s/"$//'
    done
    ;;
  esac | tr -d '[]"' | tr ',' '\n' | sort
}
# main_alone WHEN: the taskbar and the switcher list the main window alone.
main_alone() {
  local where
  for where in taskbar switcher; do
    [[ $where = switcher && $wm != gnome-shell-* && $wm != kwin* ]] && continue
    [ "$(listed "$where")" = "$main_title" ] ||
      fail "$1, the $where lists $(listed "$where" | paste -sd '|')"
  done
}
active() {
  [ "$(xprop -root _NET_ACTIVE_WINDOW | grep -o "0x[0-9a-f]*" | head -n 1 | xargs printf '%d')" = "$1" ]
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
# metacity, xfwm4, mutter and GNOME Shell minimize only windows that have a taskbar entry of their
# own, from which the user could bring them back; openbox and KWin let it be.
case $wm in
openbox | kwin*)
  atoms "$infos" _NET_WM_ALLOWED_ACTIONS | grep -qx _NET_WM_ACTION_MINIMIZE ||
    fail "information window: no minimize"
  ;;
*)
  ! atoms "$infos" _NET_WM_ALLOWED_ACTIONS | grep -qx _NET_WM_ACTION_MINIMIZE ||
    fail "information window: minimize offered, with no taskbar entry to bring it back"
  ;;
esac
main_alone "with the information window"
xdotool windowactivate --sync "$main"
main_on_top() {
  [ "$(root_list _NET_CLIENT_LIST_STACKING | grep -xE "$main|$infos" | tail -n 1)" = "$main" ]
}
await main_on_top || fail "the main window stays under the information window"

# Minimizing the main window takes the information window along; restoring brings both back.
xdotool windowminimize --sync "$main"
await minimized "$main" || fail "the main window did not minimize"
await gone 'Infos Pratiques' || fail "the information window stayed on the screen"
xdotool windowactivate "$main"
await viewable 'Infos Pratiques' || fail "the information window did not come back"
# The user restored the main window, which keeps the activation.
await active "$main" || fail "after restoring, the active window is $(xprop -root _NET_ACTIVE_WINDOW)"
[ "$(corner "$infos")" = 280,152 ] || fail "information window came back at $(corner "$infos")"
main_alone "after restoring"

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

# The about window belongs to the main window, which it blocks: a dialog transient for it, modal,
# with a close box alone, above it also when the main window is activated, and in neither list.
open_about() {
  key_in "$main" ctrl+a
  about=$(window_titled --while "$program_pid" 'A propos...') || fail "the about window did not appear"
  await framed "$about" || fail "the about window has no frame"
}
open_about
# GNOME attaches a modal dialog to its parent, centred under the parent's title bar, and moves it
# with the parent; elsewhere the window opens at its designed place.
if [[ $wm = gnome-shell-* ]]; then
  read -r main_width _ <<<"$(size "$main")"
  read -r about_width _ <<<"$(size "$about")"
  attached_at=$((320 + main_width / 2 - about_width / 2))
  about_x=$(corner "$about" | cut -d, -f1)
  if ((about_x < attached_at - 1 || about_x > attached_at + 1)); then
    fail "about window's corner at $(corner "$about"), not centred on the main window"
  fi
else
  [ "$(corner "$about")" = 308,147 ] || fail "about window's corner at $(corner "$about")"
fi
[ "$(xprop -id "$about" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*' | xargs printf '%d')" = "$main" ] ||
  fail "the about window is not transient for the main window: $(xprop -id "$about" WM_TRANSIENT_FOR)"
atoms "$about" _NET_WM_STATE | grep -qx _NET_WM_STATE_MODAL || fail "the about window is not modal"
atoms "$about" _NET_WM_ALLOWED_ACTIONS | grep -qx _NET_WM_ACTION_CLOSE || fail "about window: no close"
# KWin gives every modal dialog a minimize box, which minimizes its main window with it; openbox
# draws the boxes the window asks for (its Motif decorations: border, title, menu, no minimize or
# maximize box, 0x1e) but leaves Iconify in its window menu.
about_actions=(MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE)
case $wm in
kwin*) ;;
openbox)
  [ "$(xprop -id "$about" _MOTIF_WM_HINTS | cut -d, -f3 | tr -d ' ')" = 0x1e ] ||
    fail "about window's decorations: $(xprop -id "$about" _MOTIF_WM_HINTS)"
  ;;
*) about_actions+=(MINIMIZE) ;;
esac
for action in "${about_actions[@]}"; do
  ! atoms "$about" _NET_WM_ALLOWED_ACTIONS | grep -qx "_NET_WM_ACTION_$action" ||
    fail "about window: $action allowed"
done
main_alone "with the about window"
about_on_top() {
  [ "$(root_list _NET_CLIENT_LIST_STACKING | grep -xE "$main|$about" | tail -n 1)" = "$about" ]
}
xdotool windowactivate "$main" 2>/dev/null || true
await about_on_top || fail "the main window, activated, went above the about window"
# Where the about window can be minimized, the program goes as a whole and comes back as it was.
if atoms "$about" _NET_WM_ALLOWED_ACTIONS | grep -qx _NET_WM_ACTION_MINIMIZE; then
  xdotool windowminimize "$about"
  await minimized "$main" || fail "minimizing the about window left the main window on the screen"
  await gone 'Infos Pratiques' || fail "minimizing the about window left the information window"
  xdotool windowactivate "$main" 2>/dev/null || true
  await viewable 'A propos...' || fail "the about window did not come back with the main window"
  await about_on_top || fail "the about window came back under the main window"
fi
# Alt+F4 closes the about window alone, typed where the desktop reads it (X11's keyboard; on Wayland
# the compositor reads its own, which XWayland's test keys do not reach: its close is asked for).
if [[ $wm = *-wayland ]]; then
  desktop_close "$about" 'A propos...'
else
  key_in "$about" alt+F4
fi
await gone 'A propos...' || fail "the about window did not close"
running "$program_pid" || fail "closing the about window ended the program"

# close_ends_program WHAT: the desktop's close on the main window, then status 0.
close_ends_program() {
  local status=0
  desktop_close "$main" "$main_title"
  poll 20 "the program to end" ended "$program_pid" || fail "the program did not end on $1"
  wait "$program_pid" || status=$?
  [ "$status" = 0 ] || fail "exit status $status on $1"
}
open_about
close_ends_program "a close request while the about window is open"

# The same while a message dialog is the modal window: the quit question ends unanswered.
start_program
main=$(main_window --while "$program_pid") || fail "the main window did not appear again"
key_in "$main" ctrl+q
await viewable 'Confirm' || fail "the quit question did not appear"
close_ends_program "a close request while the quit question is open"
# Alt+F4 on the main window, on the X11 keyboard, and its close box, with the X11 pointer.
if [[ $wm != *-wayland ]]; then
  start_program
  main=$(main_window --while "$program_pid") || fail "the main window did not appear again"
  key_in "$main" ctrl+i
  window_titled --while "$program_pid" 'Infos Pratiques' >/dev/null || fail "no information window"
  key_in "$main" alt+F4
  poll 20 "the program to end" ended "$program_pid" || fail "the program did not end on Alt+F4"
  status=0
  wait "$program_pid" || status=$?
  [ "$status" = 0 ] || fail "exit status $status on Alt+F4"

  # A click on the main window's close box while the about window is open. The box sits at the
  # title bar's right end, as far in as each desktop's default theme draws it.
  start_program
  main=$(main_window --while "$program_pid") || fail "the main window did not appear again"
  await framed "$main" || fail "the main window has no frame"
  open_about
  read -r -a extents <<<"$(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= *//' | tr -d ',')"
  read -r main_width _ <<<"$(size "$main")"
  inset=18
  [ "$wm" != openbox ] || inset=10
  IFS=, read -r main_x main_y <<<"$(corner "$main")"
  click_close_box() {
    xdotool mousemove $((main_x + main_width - inset)) $((main_y + extents[2] / 2)) click 1
  }
  click_close_box
  # mutter alone (without GNOME Shell) at times takes the first click on the frame of a window
  # whose modal dialog has the focus for an activation; a user's second click closes.
  if [ "$wm" = mutter ] && ! poll 3 "the program to end" ended "$program_pid" 2>/dev/null; then
    click_close_box
  fi
  poll 20 "the program to end" ended "$program_pid" ||
    fail "the program did not end on a click on the close box with the about window open"
  status=0
  wait "$program_pid" || status=$?
  [ "$status" = 0 ] || fail "exit status $status on the close box"
fi
# Started with the X toolkit's -iconic, in either spelling: the main window minimized, no secondary
# window mapped.
started_iconic() {
  main=$(windows_titled "$main_title" | head -n 1) && [ -n "$main" ] && minimized "$main"
}
for iconic in -iconic --iconic; do
  start_program "$iconic"
  await started_iconic || fail "$iconic: the main window is not minimized"
  [ -z "$(xdotool search --onlyvisible --name '^(Infos Pratiques|A propos...)$')" ] ||
    fail "$iconic: a secondary window is on the screen"
  close_ends_program "a close request to the program started minimized by $iconic"
done
echo "$wm: frames, stacking, actions, taskbar, minimize and close while modal as expected"
