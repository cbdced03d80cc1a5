#!/usr/bin/env bash
# Runs the Windows program under wine in a real X server, the way a user would: types an amount,
# Enter converts, Ctrl+C copies (wine hands the text to the X clipboard, where it is read back),
# Ctrl+A opens the about window, Alt+F ("&Fermer") closes it, Ctrl+Q asks, and the answer Yes ends the program
# with status 0.
# Usage: wine-smoke.sh PROGRAM.exe   (the program with its DLLs beside it, as the zip unpacks)
set -euo pipefail

program=$1
here=$(dirname "$0")
# shellcheck source=scripts/xvfb-session.sh
source "$here/../../scripts/xvfb-session.sh"
# shellcheck source=scripts/wine-session.sh
source "$here/../../scripts/wine-session.sh"
# wine waits for a window manager's word on each window it hides, 2 s at most.
window_manager openbox

fail() {
  echo "wine: $1" >&2
  exit 1
}

# Wine gives the program the user locale that LC_ALL names.
LC_ALL=fr_FR.UTF-8 wine "$program" >"$work/program.log" 2>&1 &
pid=$!
on_exit end_process "$pid"

# keys WINDOW KEY...: gives WINDOW the focus, then sends the keys; the X server keeps their order.
keys() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window" key --delay 50 "$@"
}

# Wine's first start of a program in a new prefix takes a while longer.
main=$(main_window --while "$pid" 60) || fail "the main window did not appear"
xdotool windowfocus --sync "$main"
xdotool type --delay 50 100
keys "$main" Return ctrl+c
dialog=$(window_titled --while "$pid" Information) || fail "the copy command showed no dialog"
poll --while "$pid" 20 "the clipboard" clipboard_holds "655,96 FRF" ||
  fail "clipboard: '$copied', expected '655,96 FRF'"
keys "$dialog" Return
poll --while "$pid" 20 "the information dialog to close" gone Information ||
  fail "the information dialog stayed"

keys "$main" ctrl+a
about=$(window_titled --while "$pid" 'A propos...') || fail "Ctrl+A opened no about window"
keys "$about" alt+f
poll --while "$pid" 20 "the about window to close" gone 'A propos...' || fail "the about window stayed"

keys "$main" ctrl+q
question=$(window_titled --while "$pid" Confirm) || fail "Ctrl+Q asked nothing"
keys "$question" Return
poll 20 "the program to end" ended "$pid" || fail "the program did not end after the answer Yes"
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "exit status $status"
echo "wine: converted, copied '$copied', opened the about window, asked and quit with status 0"
