#!/usr/bin/env bash
# Start-up cost of Valutix beside an empty Qt window built here with the same compiler and build type.
# For each program and platform (offscreen, and xcb on Xvfb), runs it RUNS times and reports the medians of
#   - the time from process start to the first flush of the main window to the screen, read from Qt's own
#     "qt.widgets.painting" log (no measuring code in the programs), and
#   - the peak resident memory up to that moment (/usr/bin/time),
# then the ratio Valutix / minimal window.
# Usage: bench/startup/run.sh [VALUTIX_BINARY]   (default: builds build/release/windows/valutix)
#        RUNS=N (default 21)
set -euo pipefail

runs=${RUNS:-21}
valutix=""
if [ $# -ge 1 ]; then
  valutix=$(realpath "$1")
fi
cd "$(dirname "$0")/../.."
minimal_build=build/bench-startup

if [ -z "$valutix" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVALUTIX_BENCH=OFF >/dev/null
  cmake --build build/release --target valutix >/dev/null
  valutix=build/release/windows/valutix
fi
cmake -S bench/startup/minimal -B "$minimal_build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$minimal_build" >/dev/null
minimal=$minimal_build/minimal-window

source scripts/xvfb-session.sh

export QT_LOGGING_RULES="qt.widgets.painting=true"
export QT_MESSAGE_PATTERN="%{time yyyy-MM-ddTHH:mm:ss.zzz} %{message}"
mkfifo "$work/log"

# One run: prints "MILLISECONDS KILOBYTES".
measure() {
  local binary=$1 platform=$2 start line="" time_pid program_pid
  start=$EPOCHREALTIME
  QT_QPA_PLATFORM=$platform /usr/bin/time -f "%M" -o "$work/rss" "$binary" >/dev/null 2>"$work/log" &
  time_pid=$!
  exec {log}<"$work/log"
  until [[ $line == *"Flushing top level"* ]]; do
    if ! IFS= read -r -u "$log" line; then
      echo "$binary ended without painting its window" >&2
      exit 1
    fi
  done
  program_pid=$(ps -o pid= --ppid "$time_pid")
  kill "$program_pid"
  wait "$time_pid" || true # ended by the signal, as intended
  exec {log}<&-
  local painted
  painted=$(date -d "${line%% *}" +%s%3N)
  echo "$(((painted - ${start//[.,]/} / 1000))) $(tail -n 1 "$work/rss")"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

declare -A paint rss
printf '%-10s %-9s %14s %14s\n' program platform "first paint" "peak RSS"
for platform in offscreen xcb; do
  for name in minimal valutix; do
    binary=${!name}
    : >"$work/runs"
    for _ in $(seq "$runs"); do
      measure "$binary" "$platform" >>"$work/runs"
    done
    paint[$name]=$(cut -d' ' -f1 "$work/runs" | median)
    rss[$name]=$(cut -d' ' -f2 "$work/runs" | median)
    printf '%-10s %-9s %11s ms %11s kB\n' "$name" "$platform" "${paint[$name]}" "${rss[$name]}"
  done
  awk -v p="$platform" -v tv="${paint[valutix]}" -v tm="${paint[minimal]}" -v rv="${rss[valutix]}" \
    -v rm="${rss[minimal]}" 'BEGIN { printf "%-10s %-9s %13.2fx %13.2fx\n", "ratio", p, tv / tm, rv / rm }'
done
