#!/usr/bin/env bash
# Idle CPU use of Valutix while its marquee scrolls, under Xvfb: the program's and the X server's
# user + system time over a sampling period, as percent of one core.
# Usage: scripts/idle-cpu.sh [VALUTIX_BINARY] [SECONDS]
#   (defaults: build/release/windows/valutix, 30 s; scripts/run.sh builds that binary)
set -euo pipefail

binary=""
if [ $# -ge 1 ]; then
  binary=$(realpath "$1")
fi
seconds=${2:-30}
cd "$(dirname "$0")/.."
binary=${binary:-$PWD/build/release/windows/valutix}

# shellcheck source=scripts/xvfb-session.sh
source scripts/xvfb-session.sh
export QT_QPA_PLATFORM=xcb LANG=fr_FR.UTF-8

"$binary" >"$work/valutix.log" 2>&1 &
program_pid=$!
on_exit end_process "$program_pid"

if ! main=$(main_window --while "$program_pid"); then
  cat "$work/valutix.log" >&2
  exit 1
fi
# Start-up work and first paints are not idle time.
poll --while "$program_pid" 20 "the program to go idle" idle "$program_pid"

# The marquee must be moving, or the sample says nothing about it.
import -window "$main" "rgb:$work/before.rgb"
changed() {
  import -window "$main" "rgb:$work/after.rgb" && ! cmp -s "$work/before.rgb" "$work/after.rgb"
}
if ! poll --while "$program_pid" 5 "the main window to change" changed; then
  echo "is the marquee scrolling?" >&2
  exit 1
fi

# cpu_ticks PID: user + system clock ticks used so far (fields 14 and 15 of /proc/PID/stat,
# counted after the command name, which may hold blanks).
cpu_ticks() {
  local stat
  stat=$(<"/proc/$1/stat")
  stat=${stat##*) }
  awk '{ print $12 + $13 }' <<<"$stat"
}

start=$(date +%s.%N)
program_before=$(cpu_ticks "$program_pid")
server_before=$(cpu_ticks "$xvfb_pid")
sleep "$seconds"
program_after=$(cpu_ticks "$program_pid")
server_after=$(cpu_ticks "$xvfb_pid")
end=$(date +%s.%N)

awk -v hz="$(getconf CLK_TCK)" -v start="$start" -v end="$end" \
  -v p0="$program_before" -v p1="$program_after" -v x0="$server_before" -v x1="$server_after" '
  BEGIN {
    wall = end - start
    program = (p1 - p0) / hz / wall * 100
    server = (x1 - x0) / hz / wall * 100
    printf "sampled %.1f s, clock tick %.0f ms\n", wall, 1000 / hz
    printf "valutix  %5.2f %% of one core\n", program
    printf "Xvfb     %5.2f %% of one core\n", server
    printf "together %5.2f %% of one core\n", program + server
  }'
