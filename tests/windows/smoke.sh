#!/usr/bin/env bash
# Runs the built program in a real X server the way a user would: types an amount, presses Enter
# to convert, Ctrl+C to copy, closes the information dialog, and reads the clipboard; then copies
# again from the menu bar worked with Alt and Enter, then with F10 and Enter, and once its box has
# closed, types on into the amount field: Backspace over the amount, then 2, Enter and Ctrl+C to
# convert and copy it.
# Usage: xvfb-run -a smoke.sh PROGRAM [LOCALE [TYPED [EXPECTED]]]
#   defaults: fr_FR.UTF-8, 100 and "655,96 FRF" (euros into francs, the direction checked at start)
set -euo pipefail

program=$1
locale=${2:-fr_FR.UTF-8}
typed=${3:-100}
expected=${4:-655,96 FRF}
# shellcheck source=scripts/wait.sh
source "$(dirname "$0")/../../scripts/wait.sh"

LC_ALL=$locale "$program" &
pid=$!
on_exit end_process "$pid"

main=$(main_window --while "$pid")
# The X server delivers the focus change and the keys in order, so the window has taken the focus
# (and put it into the amount field) before the first key arrives.
xdotool windowfocus --sync "$main"
xdotool type --delay 50 "$typed"
xdotool key Return ctrl+c

# expect_copied TEXT: waits for the copy command's box, checks that the clipboard holds TEXT, and
# closes the box.
expect_copied() {
  local dialog
  dialog=$(window_titled --while "$pid" Information)
  # The copy command fills the clipboard before it shows the dialog.
  poll --while "$pid" 20 "the clipboard" clipboard_holds "$1" ||
    { echo "clipboard: '$copied', expected '$1'" >&2; exit 1; }
  xdotool windowfocus --sync "$dialog"
  xdotool key Return
  poll --while "$pid" 20 "the information dialog to close" gone Information
  echo "clipboard: $copied"
}
expect_copied "$expected"

xdotool windowfocus --sync "$main"
# A tap of Alt, or F10, lights "&Copier", the first item of the bar.
xdotool key alt Return
expect_copied "$expected"
xdotool key F10 Return
expect_copied "$expected"
# 2 euros in francs, with the decimal mark of the first result.
mark=${expected: -7:1}
xdotool key --repeat "${#typed}" BackSpace
xdotool type 2
xdotool key Return ctrl+c
expect_copied "13${mark}12 FRF"
