#!/usr/bin/env bash
# Start-up cost of Valutix beside minimal Qt windows built here with the same compiler and build type.
# For each program and platform (offscreen, and xcb on Xvfb), runs it RUNS times and reports the medians of
#   - the time from process start to the first flush of the main window to the screen, read from Qt's own
#     "qt.widgets.painting" log (no measuring code in the programs), and
#   - the peak resident memory up to that moment (/usr/bin/time),
# then the ratios of Valutix to the empty window and to the same window with a menu bar and a label.
# Usage: bench/startup/run.sh [VALUTIX_BINARY]   (default: builds one in build/bench-startup/)
#        RUNS=N (default 21)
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
cmake -S bench/startup/minimal -B "$build/minimal" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/minimal" >/dev/null
minimal=$build/minimal/minimal-window

source scripts/xvfb-session.sh

export QT_LOGGING_RULES="qt.widgets.painting=true"
export QT_MESSAGE_PATTERN="%{time yyyy-MM-ddTHH:mm:ss.zzz} %{message}"
mkfifo "$work/log"

# One run of a command line: prints "MILLISECONDS KILOBYTES".
measure() {
  local platform=$1 start line="" time_pid program_pid painted
  shift
  start=$EPOCHREALTIME
  QT_QPA_PLATFORM=$platform /usr/bin/time -f "%M" -o "$work/rss" "$@" >/dev/null 2>"$work/log" &
  time_pid=$!
  exec {log}<"$work/log"
  until [[ $line == *"Flushing top level"* ]]; do
    if ! IFS= read -r -u "$log" line; then
      echo "$* ended without painting its window" >&2
      exit 1
    fi
  done
  program_pid=$(ps -o pid= --ppid "$time_pid")
  kill "$program_pid"
  wait "$time_pid" || true # ended by the signal, as intended
  exec {log}<&-
  painted=$(date -d "${line%% *}" +%s%3N)
  echo "$((painted - ${start//[.,]/} / 1000)) $(tail -n 1 "$work/rss")"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# run NAME PLATFORM: one run of the program called NAME.
run() {
  case $1 in
    minimal) measure "$2" "$minimal" ;;
    text) measure "$2" "$minimal" text ;;
    valutix) measure "$2" "$valutix" ;;
  esac
}

declare -A paint rss
names=(minimal text valutix)
printf '%-22s %12s %12s\n' "" "first paint" "peak RSS"
for platform in offscreen xcb; do
  # Round after round, so that a change in the machine's load falls on every program alike.
  for name in "${names[@]}"; do : >"$work/$name"; done
  for _ in $(seq "$runs"); do
    for name in "${names[@]}"; do
      run "$name" "$platform" >>"$work/$name"
    done
  done
  for name in "${names[@]}"; do
    paint[$name]=$(cut -d' ' -f1 "$work/$name" | median)
    rss[$name]=$(cut -d' ' -f2 "$work/$name" | median)
    printf '%-22s %9s ms %9s kB\n' "$name, $platform" "${paint[$name]}" "${rss[$name]}"
  done
  for yardstick in minimal text; do
    awk -v label="valutix / $yardstick" -v tv="${paint[valutix]}" -v ty="${paint[$yardstick]}" \
      -v rv="${rss[valutix]}" -v ry="${rss[$yardstick]}" \
      'BEGIN { printf "%-22s %11.2fx %11.2fx\n", label, tv / ty, rv / ry }'
  done
done
