#!/usr/bin/env bash
# Runs the built program in a real X server the way a user would: types an amount, presses Enter
# to convert, Ctrl+C to copy, closes the information dialog, and reads the clipboard.
# Usage: xvfb-run -a smoke.sh PROGRAM [LOCALE [TYPED [EXPECTED]]]
#   defaults: fr_FR.UTF-8, 100 and "655,96 FRF" (euros into francs, the direction checked at start)
set -euo pipefail

program=$1
locale=${2:-fr_FR.UTF-8}
typed=${3:-100}
expected=${4:-655,96 FRF}

LC_ALL=$locale "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# viewable TITLE: the id of the mapped, viewable window titled TITLE; fails while there is none.
# A window that is found but not yet viewable cannot take the focus (BadMatch).
viewable() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .
}

# await COMMAND...: runs COMMAND until it succeeds; fails after 20 seconds or when the program ends.
await() {
  local deadline=$((SECONDS + 20))
  until "$@"; do
    if ((SECONDS >= deadline)) || ! kill -0 "$pid" 2>/dev/null; then
      return 1
    fi
    sleep 0.05
  done
}

fail() {
  echo "$1" >&2
  exit 1
}

# clipboard_holds TEXT: whether the clipboard holds TEXT; keeps what it holds in $copied.
copied=""
clipboard_holds() {
  copied=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ "$copied" = "$1" ]
}

gone() {
  ! viewable "$1" >/dev/null
}

await viewable 'Valutix v2' >/dev/null || fail "the main window did not appear"
main=$(viewable 'Valutix v2')
# The X server delivers the focus change and the keys in order, so the window has taken the focus
# (and put it into the amount field) before the first key arrives.
xdotool windowfocus --sync "$main"
xdotool type --delay 50 "$typed"
xdotool key Return ctrl+c

await viewable 'Information' >/dev/null || fail "the information dialog did not appear"
dialog=$(viewable 'Information')
# The copy command fills the clipboard before it shows the dialog.
await clipboard_holds "$expected" || fail "clipboard: '$copied', expected '$expected'"
xdotool windowfocus --sync "$dialog"
xdotool key Return
await gone 'Information' || fail "the information dialog is still open"
echo "clipboard: $copied"
