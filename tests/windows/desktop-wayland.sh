#!/usr/bin/env bash
# Runs the built program natively on Wayland (QT_QPA_PLATFORM=wayland) in GNOME Shell and checks
# through the shell's own view what a user gets there: the program's icon in the title bar Qt
# draws itself (the shell draws none), the about window as the main window's child that stays
# above it, and the shell's close of the main window (its Alt+F4) ending the program with status
# 0 while the about window or the quit question is open. Keys go through a virtual keyboard of the
# shell's.
# Usage: desktop-wayland.sh PROGRAM   (under dbus-run-session)
set -euo pipefail

program=$1
# shellcheck source=scripts/desktop-session.sh
source "$(dirname "$0")/../../scripts/desktop-session.sh"

fail() {
  echo "wayland: $1" >&2
  exit 1
}
await() {
  poll --while "$program_pid" 20 "$*" "$@"
}

start_desktop gnome-shell-wayland || fail "the desktop did not start"

start_program() {
  QT_QPA_PLATFORM=wayland LC_ALL=fr_FR.UTF-8 "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  on_exit end_process "$program_pid"
}

# The shell's window titled as the first argument, in the code that follows.
window="const window = title => global.display.list_all_windows().find(w => w.get_title() == title);"
# shell CODE: what the shell answers, with window() at hand.
shell() {
  gnome_eval "$window $1"
}
shows() {
  [ "$(shell "window('$1') != null && window('$1').get_frame_rect().width > 0")" = true ]
}
# keys KEYVAL...: presses the keys in order, then releases them in reverse, through the shell's
# virtual keyboard.
keys() {
  local press="" release="" key
  for key in "$@"; do
    press+="key(Clutter.KEY_$key, Clutter.KeyState.PRESSED); "
    release="key(Clutter.KEY_$key, Clutter.KeyState.RELEASED); $release"
  done
  shell "const Clutter = imports.gi.Clutter;
    const key = (keyval, state) => global.valutixKeyboard.notify_keyval(
      imports.gi.GLib.get_monotonic_time(), keyval, state);
    $press $release true" >/dev/null
}
# The keyboard is made once, before the program starts: what a new one sends at once is lost.
shell "const Clutter = imports.gi.Clutter;
  global.valutixKeyboard = Clutter.get_default_backend().get_default_seat()
    .create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE); true" >/dev/null ||
  fail "the shell made no virtual keyboard"
keys Shift_L
focused() {
  [ "$(shell "global.display.focus_window && global.display.focus_window.get_title()")" = "\"$1\"" ]
}
# close_ends_program WHAT: the shell's close on the main window, then status 0.
close_ends_program() {
  local status=0
  desktop_close "" "$main_title"
  poll 20 "the program to end" ended "$program_pid" || fail "the program did not end on $1"
  wait "$program_pid" || status=$?
  [ "$status" = 0 ] || fail "exit status $status on $1"
}

start_program
await shows "$main_title" || fail "the main window did not appear"
[ "$(shell "window('$main_title').get_client_type()")" = 0 ] || fail "the main window is no Wayland client"

# The icon in Qt's title bar, 22 px square at 8, 4 from the window's corner: every pixel of it the
# icon's light grey or red, in about the share of each that the 32 px master has.
icon_shown() {
  local corner counts
  corner=$(shell "const r = window('$main_title').get_frame_rect(); [r.x + 8, r.y + 4]" | tr -d '[]')
  gdbus call --session --dest org.gnome.Shell.Screenshot --object-path /org/gnome/Shell/Screenshot \
    --method org.gnome.Shell.Screenshot.Screenshot false false "$work/screen.png" >/dev/null
  counts=$(convert "$work/screen.png" -crop "22x22+${corner/,/+}" +repage -alpha off -depth 8 txt:- |
    awk 'NR > 1 { n[$3]++ } END { printf "%d %d %d", n["#C0C0C0"], n["#FF0000"], NR - 1 }')
  read -r grey red all <<<"$counts"
  icon_seen="$grey light grey, $red red of $all pixels at $corner"
  [ "$all" = 484 ] && [ $((grey + red)) = 484 ] && [ "$red" -ge 80 ] && [ "$red" -le 125 ]
}
icon_seen="nothing"
await icon_shown || fail "no program icon in the title bar: $icon_seen"

# The about window: the main window's child, above it also when the main window is activated.
await focused "$main_title" || fail "the main window did not get the focus"
keys Control_L a
await shows 'A propos...' || fail "Ctrl+A opened no about window"
[ "$(shell "window('A propos...').get_transient_for()?.get_title()")" = "\"$main_title\"" ] ||
  fail "the about window is not the main window's child"
shell "window('$main_title').activate(global.get_current_time()); true" >/dev/null
about_on_top() {
  [ "$(shell "global.display.sort_windows_by_stacking([window('$main_title'),
    window('A propos...')]).pop().get_title()")" = '"A propos..."' ]
}
await about_on_top || fail "the main window, activated, went above the about window"
close_ends_program "the shell's close while the about window is open"

start_program
await shows "$main_title" || fail "the main window did not appear again"
await focused "$main_title" || fail "the main window did not get the focus again"
keys Control_L q
await shows Confirm || fail "Ctrl+Q asked no question"
close_ends_program "the shell's close while the quit question is open"
echo "wayland: the icon in Qt's title bar, the about window's parent, the close while modal as expected"
