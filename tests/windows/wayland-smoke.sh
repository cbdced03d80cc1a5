#!/usr/bin/env bash
# Runs the built program natively on Wayland, in weston (X11 backend, inside Xvfb), the way a user
# would from the keyboard: types an amount, converts with Enter and with Alt+C, copies each result
# with Ctrl+C (read back with wl-paste), opens the information window with Ctrl+I and the about
# window with Ctrl+A from it, and quits with Ctrl+Q and Enter. It follows the program through
# weston's protocol dump: the titles of the windows it maps and where the keyboard focus goes.
# Usage: wayland-smoke.sh PROGRAM
set -euo pipefail

program=$1
# shellcheck source=scripts/weston-session.sh
source "$(dirname "$0")/../../scripts/weston-session.sh"
log=$protocol_log

QT_QPA_PLATFORM=wayland LC_ALL=fr_FR.UTF-8 "$program" >"$work/program.log" 2>&1 &
program_pid=$!
on_exit end_process "$program_pid"

poll --while "$program_pid" 20 "the main window" client_titled "$main_title"
client=$(client_titled "$main_title")

# Keyboard focus arriving on one of the program's windows.
focus_entries() { grep -c "client $client ev wl_keyboard@[0-9]*\.enter(" "$log" || true; }
titled() { grep -c "client $client rq xdg_toplevel@[0-9]*\.set_title(\"$1\")" "$log" || true; }
more_focus_entries_than() { test "$(focus_entries)" -gt "$1"; }
more_titled_than() { test "$(titled "$1")" -gt "$2"; }
focus_is_on_program() { focus_is_on "$client"; }

poll --while "$program_pid" 20 "the focus in the main window" focus_is_on_program
# Wayland carries no window icon: the desktop finds it through the id of the desktop entry.
grep -q "client $client rq xdg_toplevel@[0-9]*\.set_app_id(\"io.github.valutix.valutix\")" "$log" ||
  { echo "the main window names no desktop entry" >&2; exit 1; }

# keys_then_focus KEY...: presses the keys, then waits for the focus to move to another of the
# program's windows (one that opens, or the one left when a window closes).
keys_then_focus() {
  local before
  before=$(focus_entries)
  xdotool key --delay 50 "$@"
  poll --while "$program_pid" 20 "the focus to move after $*" more_focus_entries_than "$before"
}

# copy_and_check EXPECTED: Ctrl+C, the information dialog, the clipboard, Enter closes the dialog.
copy_and_check() {
  local dialogs copied
  dialogs=$(titled Information)
  keys_then_focus ctrl+c
  poll --while "$program_pid" 20 "the information dialog" more_titled_than Information "$dialogs"
  copied=$(timeout 10 wl-paste --no-newline)
  if [ "$copied" != "$1" ]; then
    echo "clipboard: '$copied', expected '$1'" >&2
    exit 1
  fi
  echo "clipboard: $copied"
  # wl-paste takes the focus for a moment; the dialog gets it back before Enter closes it.
  poll --while "$program_pid" 20 "the focus back in the dialog" focus_is_on_program
  keys_then_focus Return
}

xdotool type --delay 50 100
xdotool key Return
copy_and_check '655,96 FRF'

xdotool type --delay 50 0
xdotool key alt+c
copy_and_check $'6\u202f559,57 FRF'

keys_then_focus ctrl+i
test "$(titled 'Infos Pratiques')" -eq 1
# From the information window: the about window opens, and "&Fermer", focused, closes it on Enter.
keys_then_focus ctrl+a
test "$(titled 'A propos...')" -eq 1
keys_then_focus Return

keys_then_focus ctrl+q
test "$(titled Confirm)" -eq 1
xdotool key Return
poll 20 "the program to end" ended "$program_pid"
wait "$program_pid"
echo "windows: $(grep -o "client $client rq xdg_toplevel@[0-9]*\.set_title(\"[^\"]*\")" "$log" |
  sed 's/.*set_title("\(.*\)")/\1/' | paste -sd '|')"
