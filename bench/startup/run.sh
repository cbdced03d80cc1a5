#!/usr/bin/env bash
# Start-up cost of Valutix beside two yardsticks built here with the same compiler and build type: the
# same widgets as its main window in plain Qt ("same widgets", the headline), and an empty window.
# For each program and platform (offscreen, and xcb on Xvfb), runs it RUNS times and reports the medians of
#   - the time from process start to the first flush of the main window to the screen, read from Qt's own
#     "qt.widgets.painting" log (no measuring code in the programs), and
#   - the peak resident memory once start-up is over: the program's main thread has gone back to waiting in
#     its event loop, so that work queued behind the first paint is counted too,
# then the ratios of Valutix to each yardstick, and for time also the median of the ratios within each round.
# With INSTRUCTIONS=1 it also counts, once per program and platform under callgrind, the instructions run up to
# the first flush: a figure that, unlike time, does not move with the machine's load.
# Usage: bench/startup/run.sh [VALUTIX_BINARY]   (default: builds one in build/bench-startup/)
#        RUNS=N (default 21), INSTRUCTIONS=1
set -euo pipefail

runs=${RUNS:-21}
valutix=""
if [ $# -ge 1 ]; then
  valutix=$(realpath "$1")
fi
cd "$(dirname "$0")/../.."
build=build/bench-startup

if [ -z "$valutix" ]; then
  cmake -S . -B "$build/valutix" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVALUTIX_BENCH=OFF \
    >/dev/null
  cmake --build "$build/valutix" --target valutix >/dev/null
  valutix=$build/valutix/windows/valutix
fi
cmake -S bench/startup -B "$build/yardsticks" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/yardsticks" >/dev/null
empty=$build/yardsticks/minimal-window
same=$build/yardsticks/same-widgets

source scripts/xvfb-session.sh

export QT_LOGGING_RULES="qt.widgets.painting=true"
export QT_MESSAGE_PATTERN="%{time yyyy-MM-ddTHH:mm:ss.zzz} %{message}"
mkfifo "$work/log"

# await_first_flush FD: reads the log on FD up to the first flush of a window; prints that line.
await_first_flush() {
  local line=""
  until [[ $line == *"Flushing top level"* ]]; do
    if ! IFS= read -r -u "$1" line; then
      echo "the program ended without painting its window" >&2
      return 1
    fi
  done
  echo "$line"
}

# settle PID: returns once the program's main thread sleeps in poll() at two looks in a row: its event loop
# waits for input, which it does only when no posted event (no work queued behind the first paint) is left.
# Gives up after 10 s.
settle() {
  local pid=$1 waiting=0 deadline=$((SECONDS + 10))
  while ((waiting < 2)); do
    sleep 0.01
    if [[ $(<"/proc/$pid/wchan") == *poll* ]]; then
      waiting=$((waiting + 1))
    else
      waiting=0
    fi
    if ((SECONDS >= deadline)); then
      echo "process $pid did not settle" >&2
      return 1
    fi
  done
}

# One run of a command line: prints "MILLISECONDS KILOBYTES".
measure() {
  local platform=$1 start line pid painted peak
  shift
  start=$EPOCHREALTIME
  QT_QPA_PLATFORM=$platform "$@" >/dev/null 2>"$work/log" &
  pid=$!
  exec {log}<"$work/log"
  line=$(await_first_flush "$log")
  settle "$pid" || { kill "$pid"; return 1; }
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" || true # ended by the signal, as intended
  exec {log}<&-
  painted=$(date -d "${line%% *}" +%s%3N)
  echo "$((painted - ${start//[.,]/} / 1000)) $peak"
}

# Instructions run up to the first flush under callgrind, on the platform given.
instructions() {
  local platform=$1 pid total
  shift
  QT_QPA_PLATFORM=$platform valgrind --tool=callgrind --callgrind-out-file="$work/callgrind" "$@" \
    >/dev/null 2>"$work/log" &
  pid=$!
  exec {log}<"$work/log"
  await_first_flush "$log" >/dev/null
  kill "$pid"
  exec {log}<&-
  wait "$pid" || true # valgrind writes its counts as the signal ends the program
  total=$(awk '/^totals:/ { print $2 }' "$work/callgrind")
  echo "$total"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

declare -A command=([valutix]="$valutix" [same]="$same" [empty]="$empty")
names=(valutix same empty)

# ratio LABEL A B [A2 B2]: prints the label and A/B (and A2/B2) as "1.23x".
ratio() {
  awk -v label="$1" -v a="$2" -v b="$3" -v a2="${4:-}" -v b2="${5:-}" 'BEGIN {
    printf "%-26s %11.2fx", label, a / b
    if (b2 != "") printf " %11.2fx", a2 / b2
    printf "\n"
  }'
}

# round_ratio A B: the median, over the rounds, of A's time to the first paint over B's in the same round,
# which a change in the machine's load from one round to the next moves less than the ratio of the medians.
round_ratio() {
  paste -d' ' <(cut -d' ' -f1 "$work/$1") <(cut -d' ' -f1 "$work/$2") | awk '{ print $1 / $2 }' | median
}

declare -A paint rss
printf '%-26s %12s %12s\n' "" "first paint" "peak RSS"
for platform in offscreen xcb; do
  # Round after round, so that a change in the machine's load falls on every program alike.
  for name in "${names[@]}"; do : >"$work/$name"; done
  for _ in $(seq "$runs"); do
    for name in "${names[@]}"; do
      measure "$platform" "${command[$name]}" >>"$work/$name"
    done
  done
  for name in "${names[@]}"; do
    paint[$name]=$(cut -d' ' -f1 "$work/$name" | median)
    rss[$name]=$(cut -d' ' -f2 "$work/$name" | median)
    printf '%-26s %9s ms %9s kB\n' "$name, $platform" "${paint[$name]}" "${rss[$name]}"
  done
  ratio "valutix / same widgets" "${paint[valutix]}" "${paint[same]}" "${rss[valutix]}" "${rss[same]}"
  ratio "  round by round" "$(round_ratio valutix same)" 1
  ratio "valutix / empty window" "${paint[valutix]}" "${paint[empty]}" "${rss[valutix]}" "${rss[empty]}"
  ratio "  round by round" "$(round_ratio valutix empty)" 1
done

if [ "${INSTRUCTIONS:-0}" = 1 ]; then
  declare -A counted
  printf '\n%-26s %12s\n' "" "instructions"
  for platform in offscreen xcb; do
    for name in "${names[@]}"; do
      counted[$name]=$(instructions "$platform" "${command[$name]}")
      printf '%-26s %12s\n' "$name, $platform" "${counted[$name]}"
    done
    ratio "valutix / same widgets" "${counted[valutix]}" "${counted[same]}"
    ratio "valutix / empty window" "${counted[valutix]}" "${counted[empty]}"
  done
fi
