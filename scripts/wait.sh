# shellcheck shell=bash
# Sourced, like xvfb-session.sh and weston-session.sh, by every script that starts programs and
# waits on them (scripts/, tests/**/*.sh, bench/):
#   poll         waits for a condition, bounded in time, and gives up at once when the program it
#                waits on has ended;
#   main_window  waits for the program's main window on the X server and prints its id (and
#                viewable, windows_titled, gone and clipboard_holds tell what the screen and the
#                clipboard hold);
#   on_exit      adds a command to those the script runs when it exits, so that each sourced
#                session and the script itself end what they started, in the reverse order.
# A wait is always for a condition, checked every 50 ms: never a fixed sleep, which a loaded
# machine outlasts.

# Once per script: sourced again (xvfb-session.sh and wine-session.sh both source it), it would
# forget the exit commands added so far.
if [ -n "${wait_sh_sourced:-}" ]; then
  return 0
fi
wait_sh_sourced=1

# The main window's title, by which the scripts find the program.
main_title='Valutix v2'

# running PID: whether the process runs; one that has ended but is not yet waited for does not.
running() {
  local stat
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
  stat=${stat##*) }
  [[ $stat != [ZX]* ]]
}

ended() {
  ! running "$1"
}

# poll [--while PID] SECONDS WHAT COMMAND...: runs COMMAND, its output discarded, until it
# succeeds. Fails, saying what it waited for, after SECONDS, or once process PID has ended.
poll() {
  local pid=""
  if [ "$1" = --while ]; then
    pid=$2
    shift 2
  fi
  local seconds=$1 what=$2
  local deadline=$((${EPOCHREALTIME/[.,]/} + seconds * 1000000))
  shift 2
  until "$@" >/dev/null 2>&1; do
    if [ -n "$pid" ] && ended "$pid"; then
      echo "the program ended while waiting for $what" >&2
      return 1
    fi
    if ((${EPOCHREALTIME/[.,]/} >= deadline)); then
      echo "gave up after $seconds s waiting for $what" >&2
      return 1
    fi
    sleep 0.05
  done
}

# viewable TITLE: the id of a mapped, viewable window titled TITLE, also kept in $viewable_id; fails
# while there is none. A window that exists but is not yet viewable cannot take the focus (BadMatch).
viewable_id=""
viewable() {
  viewable_id=$(windows_titled "$1" --onlyvisible | head -n 1)
  [ -n "$viewable_id" ] && echo "$viewable_id"
}

# windows_titled TITLE [XDOTOOL-OPTION...]: the ids of the windows titled TITLE, one a line. mutter 44
# and later draws X11 frames in a client of its own, whose frame windows bear the title of the
# window they frame: those are not the window.
windows_titled() {
  local id
  for id in $(xdotool search "${@:2}" --name "^$1\$" 2>/dev/null); do
    xprop -id "$id" _MUTTER_FRAME_FOR 2>/dev/null | grep -q 'window id' || echo "$id"
  done
}

# wm_ready: whether a window manager has announced itself on the X server's root window.
wm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"
}

# gone TITLE: whether no window titled TITLE is on the screen.
gone() {
  ! viewable "$1"
}

# clipboard_holds TEXT: whether the X clipboard holds TEXT; keeps what it holds in $copied.
copied=""
clipboard_holds() {
  copied=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ "$copied" = "$1" ]
}

# window_titled [--while PID] TITLE [SECONDS]: waits for a viewable window titled TITLE, 20 s
# unless told, and prints its id.
window_titled() {
  local while=()
  if [ "$1" = --while ]; then
    while=(--while "$2")
    shift 2
  fi
  # The id the successful look found: a window manager that frames the window unmaps it for a
  # moment, and a second look may fall in that moment.
  poll "${while[@]}" "${2:-20}" "a window titled \"$1\"" viewable "$1" && echo "$viewable_id"
}

# main_window [--while PID] [SECONDS]: waits for the main window, 20 s unless told, and prints its id.
main_window() {
  local while=()
  if [ "${1:-}" = --while ]; then
    while=(--while "$2")
    shift 2
  fi
  window_titled "${while[@]}" "$main_title" "$@"
}

# on_exit COMMAND [ARGUMENT...]: runs the command, its arguments as they are now, when the script
# exits, before the commands added earlier, also when a signal ends it (a time limit's TERM, an
# interrupt), so that nothing it started outlives it. The script's exit status stays its own.
exit_commands=()
on_exit() {
  exit_commands=("$(printf '%q ' "$@")" "${exit_commands[@]}")
  trap run_exit_commands EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
}
run_exit_commands() {
  local command
  for command in "${exit_commands[@]}"; do
    eval "$command" 2>/dev/null || true
  done
}

# end_process PID: asks the process to end, makes it end after 5 s, and waits for it if it is the
# script's own child.
end_process() {
  kill "$1" 2>/dev/null || return 0
  poll 5 "process $1 to end" ended "$1" || kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null || true
}

# idle PID: whether the program's main thread sleeps in poll() at two looks 10 ms apart, as its
# event loop does only when no posted event, no work queued behind what it has done, is left.
idle() {
  [[ $(<"/proc/$1/wchan") == *poll* ]] && sleep 0.01 && [[ $(<"/proc/$1/wchan") == *poll* ]]
}
