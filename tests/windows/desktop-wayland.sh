#!/usr/bin/env bash
# Runs the built program natively on Wayland (QT_QPA_PLATFORM=wayland) in GNOME Shell or KWin and
# checks through the compositor's own view what a user gets there: the about window as the main
# window's child that stays above it, the compositor's close of the main window (its Alt+F4)
# ending the program with status 0 while the about window or the quit question is open, and in
# GNOME Shell, which draws no title bars, the program's icon in the title bar Qt draws itself.
# Keys go through the compositor's own input: GNOME Shell's virtual keyboard, KWin's fake input
# (the client FAKE_KEYS).
# Usage: desktop-wayland.sh PROGRAM gnome-shell-wayland|kwin-wayland [FAKE_KEYS]
#        (under dbus-run-session)
set -euo pipefail

program=$1
desktop=$2
fake_keys=${3:-}
# shellcheck source=scripts/desktop-session.sh
source "$(dirname "$0")/../../scripts/desktop-session.sh"

fail() {
  echo "$desktop, natively: $1" >&2
  exit 1
}
await() {
  poll --while "$program_pid" 20 "$*" "$@"
}

start_desktop "$desktop" || fail "the desktop did not start"

# start_program [OPTION...]: natively on Wayland, asked by QT_QPA_PLATFORM unless the options ask.
start_program() {
  local platform=(env QT_QPA_PLATFORM=wayland)
  [ $# -eq 0 ] || platform=(env)
  "${platform[@]}" LC_ALL=fr_FR.UTF-8 "$program" "$@" >"$work/program.log" 2>&1 &
  program_pid=$!
  on_exit end_process "$program_pid"
}

# The shell's window titled as the first argument, in the code that follows.
window="const window = title => global.display.list_all_windows().find(w => w.get_title() == title);"
# shell CODE: what GNOME Shell answers, with window() at hand.
shell() {
  gnome_eval "$window $1"
}
# kwin CODE: what KWin answers, with window() at hand.
kwin() {
  kwin_eval "(function () { const window = title => windows().find(c => c.caption == title);
    return $1; })()"
}
# ask GNOME_CODE KWIN_CODE: the compositor's answer.
ask() {
  if [ "$desktop" = gnome-shell-wayland ]; then shell "$1"; else kwin "$2"; fi
}
shows() {
  [ "$(ask "window('$1') != null && window('$1').get_frame_rect().width > 0" \
    "window('$1') != null && window('$1').frameGeometry.width > 0")" = true ]
}
# keys KEY...: presses the keys in order, then releases them in reverse: through GNOME Shell's
# virtual keyboard (Clutter's key names) or KWin's fake input (Linux key codes).
declare -A key_code=([Shift_L]=42 [Control_L]=29 [a]=30 [q]=16)
keys() {
  local press="" release="" key codes=()
  if [ "$desktop" = kwin-wayland ]; then
    for key in "$@"; do codes+=("${key_code[$key]}"); done
    "$fake_keys" "${codes[@]}"
    return
  fi
  for key in "$@"; do
    press+="key(Clutter.KEY_$key, Clutter.KeyState.PRESSED); "
    release="key(Clutter.KEY_$key, Clutter.KeyState.RELEASED); $release"
  done
  shell "const Clutter = imports.gi.Clutter;
    const key = (keyval, state) => global.valutixKeyboard.notify_keyval(
      imports.gi.GLib.get_monotonic_time(), keyval, state);
    $press $release true" >/dev/null
}
# GNOME Shell's keyboard is made once, before the program starts: what a new one sends at once is
# lost.
if [ "$desktop" = gnome-shell-wayland ]; then
  shell "const Clutter = imports.gi.Clutter;
    global.valutixKeyboard = Clutter.get_default_backend().get_default_seat()
      .create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE); true" >/dev/null ||
    fail "the shell made no virtual keyboard"
fi
keys Shift_L
focused() {
  [ "$(ask "global.display.focus_window && global.display.focus_window.get_title()" \
    "active() && active().caption")" = "\"$1\"" ]
}
# close_ends_program WHAT: the compositor's close on the main window, then status 0.
close_ends_program() {
  local status=0
  desktop_close "" "$main_title"
  poll 20 "the program to end" ended "$program_pid" || fail "the program did not end on $1"
  wait "$program_pid" || status=$?
  [ "$status" = 0 ] || fail "exit status $status on $1"
}

start_program
await shows "$main_title" || fail "the main window did not appear"
[ -z "$(xdotool search --name "^$main_title\$" 2>/dev/null)" ] || fail "the main window is an X11 window"

# The icon in Qt's title bar, 22 px square at 8, 4 from the window's corner: every pixel of it the
# icon's light grey or red, in about the share of each that the 32 px master has.
icon_shown() {
  local corner counts
  corner=$(shell "const r = window('$main_title').get_frame_rect(); [r.x + 8, r.y + 4]" | tr -d '[]')
  gdbus call --session --dest org.gnome.Shell.Screenshot --object-path /org/gnome/Shell/Screenshot \
    --method org.gnome.Shell.Screenshot.Screenshot false false "$work/screen.png" >/dev/null
  counts=$(convert "$work/screen.png" -crop "22x22+${corner/,/+}" +repage -alpha off -depth 8 txt:- |
    awk 'NR > 1 { colours += !n[$3]++ } END { printf "%d %d %d %d", n["#C0C0C0"], n["#FF0000"], NR - 1, colours }')
  read -r grey red all colours <<<"$counts"
  icon_seen="$grey light grey, $red red of $all pixels in $colours colours at $corner"
  [ "$all" = 484 ] && [ $((grey + red)) = 484 ] && [ "$red" -ge 80 ] && [ "$red" -le 125 ]
}
# plain_title_bar: the same square, drawn in one colour, the title bar's alone.
plain_title_bar() {
  ! icon_shown && [ "$all" = 484 ] && [ "$colours" = 1 ]
}
# The title bar Qt draws in GNOME Shell: from Qt 6.8 on, its Adwaita decoration where installed,
# which follows GNOME's own title bars and shows no icon; before, or without it, Qt's own, with
# the program's icon at its left.
qt_title_bar() {
  if [ -e "$(qtpaths6 --query QT_INSTALL_PLUGINS)/wayland-decoration-client/libadwaita.so" ]; then
    echo adwaita
  else
    echo bradient
  fi
}
icon_seen="nothing"
if [ "$desktop" = gnome-shell-wayland ]; then
  if [ "$(qt_title_bar)" = bradient ]; then
    await icon_shown || fail "no program icon in the title bar: $icon_seen"
  else
    await plain_title_bar || fail "not GNOME's plain title bar: $icon_seen"
  fi
fi

# The about window: the main window's child, above it also when the main window is activated.
await focused "$main_title" || fail "the main window did not get the focus"
keys Control_L a
await shows 'A propos...' || fail "Ctrl+A opened no about window"
[ "$(ask "window('A propos...').get_transient_for()?.get_title()" \
  "window('A propos...').transientFor && window('A propos...').transientFor.caption")" = "\"$main_title\"" ] ||
  fail "the about window is not the main window's child"
ask "window('$main_title').activate(global.get_current_time()); true" \
  "activate(window('$main_title')) != null" >/dev/null
about_on_top() {
  [ "$(ask "global.display.sort_windows_by_stacking([window('$main_title'),
    window('A propos...')]).pop().get_title()" \
    "window('A propos...').stackingOrder > window('$main_title').stackingOrder")" = \
    "$([ "$desktop" = gnome-shell-wayland ] && echo '"A propos..."' || echo true)" ]
}
await about_on_top || fail "the main window, activated, went above the about window"
close_ends_program "the compositor's close while the about window is open"

# -platform wayland asks for native Wayland as the variable does.
start_program -platform wayland
await shows "$main_title" || fail "the main window did not appear again"
[ -z "$(xdotool search --name "^$main_title\$" 2>/dev/null)" ] || fail "-platform wayland: an X11 window"
await focused "$main_title" || fail "the main window did not get the focus again"
keys Control_L q
await shows Confirm || fail "Ctrl+Q asked no question"
close_ends_program "the compositor's close while the quit question is open"
echo "$desktop, natively: the about window's parent, the close while modal (and in GNOME Shell Qt's title bar) as expected"
