#!/usr/bin/env bash
# Start-up cost of Valutix beside two yardsticks built here with the same compiler and build type: the
# same widgets as its main window in plain Qt ("same widgets", the headline), and an empty window.
# For each program and platform (offscreen, and xcb on Xvfb), runs it RUNS times and reports the medians of
#   - the time from process start to the first flush of the main window to the screen, stamped by the launcher
#     first-paint as Qt's own "qt.widgets.painting" log reports it (no measuring code in the programs), and
#   - the peak resident memory once start-up is over: the program's main thread has gone back to waiting in
#     its event loop, so that work queued behind the first paint is counted too,
# then the ratios of Valutix to each yardstick and to a copy of itself, and for time also the median of the
# ratios within each round, with its 95 % interval: the time to a first paint moves by a third from run to run
# on a shared machine, and only some hundred rounds tell a few percent apart.
# With INSTRUCTIONS=1 it also counts, once per program and platform under callgrind, the instructions run up to
# the first flush: a figure that, unlike time, does not move with the machine's load.
# Other builds of Valutix, given as NAME=BINARY (a build without some part, say), run as more programs in the
# same rounds, each reported against Valutix as the copy is.
# The programs run inside a session bus that the bench starts, with the accessibility bus up.
# Usage: bench/startup/run.sh [VALUTIX_BINARY [NAME=BINARY...]]   (default: builds one in build/bench-startup/)
#        RUNS=N (default 101), INSTRUCTIONS=1
set -euo pipefail

runs=${RUNS:-101}
valutix=""
if [ $# -ge 1 ]; then
  valutix=$(realpath "$1")
  shift
fi
declare -A command
variants=()
for variant in "$@"; do
  variants+=("${variant%%=*}")
  command[${variant%%=*}]=$(realpath "${variant#*=}")
done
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
stamp=$build/yardsticks/first-paint

# shellcheck source=scripts/xvfb-session.sh
source scripts/xvfb-session.sh

# The programs run inside a session bus of the bench's own, as on a desktop: without one, Qt's
# accessibility bridge would run `dbus-launch --autolaunch` at every start and leave a bus running
# for the display. The accessibility bus is started once, before the rounds, as a desktop has it.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid"
on_exit end_process "$(cat "$work/bus.pid")"
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null

export QT_LOGGING_RULES="qt.widgets.painting=true"
mkfifo "$work/painted"

# start_stamped COMMAND...: starts COMMAND under the launcher, in the background, and waits for its first
# flush. Sets "micros" (time to it), "pid" (the program's) and "launcher".
start_stamped() {
  "$stamp" "$@" >"$work/painted" &
  launcher=$!
  if ! read -r micros pid <"$work/painted"; then
    echo "the program ended without painting its window" >&2
    return 1
  fi
}

# One run of a command line: prints "MILLISECONDS KILOBYTES".
measure() {
  local platform=$1 micros pid launcher peak
  shift
  QT_QPA_PLATFORM=$platform start_stamped "$@" </dev/null
  # Once its event loop waits for input, the program has done the work queued behind the first paint.
  poll 10 "process $pid to settle" idle "$pid" || { kill "$pid"; return 1; }
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$launcher" || true # the program was ended by the signal, as intended
  awk -v us="$micros" -v kb="$peak" 'BEGIN { printf "%.3f %d\n", us / 1000, kb }'
}

# Instructions run up to the first flush under callgrind, on the platform given. callgrind writes its counts
# as the flush begins (the first part, .1): a program that goes on working would otherwise add what it runs
# before the signal ends it.
instructions() {
  local platform=$1 micros pid launcher
  shift
  QT_QPA_PLATFORM=$platform start_stamped valgrind --tool=callgrind --callgrind-out-file="$work/callgrind" \
    --dump-before='QWidgetRepaintManager::flush()' "$@" </dev/null
  kill "$pid"
  wait "$launcher" || true # ended by the signal, as intended
  awk '/^totals:/ { print $2 }' "$work/callgrind.1"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# A byte-identical copy of Valutix, run as a fourth program, shows the bench's own floor: two copies of one
# file start up to 3 % apart in one run, and which one is ahead changes from run to run, more than the
# interval of a single run tells.
mkdir "$work/bin"
cp "$valutix" "$work/bin/valutix"
command+=([valutix]="$valutix" [same]="$same" [empty]="$empty" [copy]="$work/bin/valutix")
names=(valutix same empty copy "${variants[@]}")

# ratio LABEL A B [A2 B2]: prints the label and A/B (and A2/B2) as "1.23x".
ratio() {
  awk -v label="$1" -v a="$2" -v b="$3" -v a2="${4:-}" -v b2="${5:-}" 'BEGIN {
    printf "%-26s %11.2fx", label, a / b
    if (b2 != "") printf " %11.2fx", a2 / b2
    printf "\n"
  }'
}

# round_ratio A B: the median, over the rounds, of A's time to the first paint over B's in the same round,
# which a change in the machine's load from one round to the next moves less than the ratio of the medians;
# then its 95 % interval, from the medians of 1000 resamplings of the rounds (percentile bootstrap).
round_ratio() {
  local ratios
  ratios=$(paste -d' ' <(cut -d' ' -f1 "$work/$1") <(cut -d' ' -f1 "$work/$2") | awk '{ print $1 / $2 }')
  awk -v m="$(median <<<"$ratios")" 'BEGIN { printf "%-26s %11.2fx", "  round by round", m }'
  awk '{ r[NR] = $1 } END {
    srand(1)
    for (b = 1; b <= 1000; b++)
      for (i = 1; i <= NR; i++) print b, r[int(rand() * NR) + 1]
  }' <<<"$ratios" | sort -k1,1n -k2,2g |
    awk -v n="$runs" '{ if (++k[$1] == int((n + 1) / 2)) print $2 }' | sort -g |
    awk 'NR == 25 { low = $1 } NR == 976 { high = $1 } END { printf "   95 %% interval %.2f-%.2f\n", low, high }'
}

declare -A paint rss
printf '%-26s %12s %12s\n' "" "first paint" "peak RSS"
for platform in offscreen xcb; do
  # Round after round, so that a change in the machine's load falls on every program alike, in an order
  # drawn anew each round, so that none always starts with the caches as one particular other left them.
  for name in "${names[@]}"; do : >"$work/$name"; done
  for _ in $(seq "$runs"); do
    for name in $(shuf -e "${names[@]}"); do
      measure "$platform" "${command[$name]}" >>"$work/$name"
    done
  done
  for name in "${names[@]}"; do
    paint[$name]=$(cut -d' ' -f1 "$work/$name" | median)
    rss[$name]=$(cut -d' ' -f2 "$work/$name" | median)
    printf '%-26s %9.1f ms %9s kB\n' "$name, $platform" "${paint[$name]}" "${rss[$name]}"
  done
  ratio "valutix / same widgets" "${paint[valutix]}" "${paint[same]}" "${rss[valutix]}" "${rss[same]}"
  round_ratio valutix same
  ratio "valutix / empty window" "${paint[valutix]}" "${paint[empty]}" "${rss[valutix]}" "${rss[empty]}"
  round_ratio valutix empty
  ratio "valutix / its copy" "${paint[valutix]}" "${paint[copy]}" "${rss[valutix]}" "${rss[copy]}"
  round_ratio valutix copy
  for name in "${variants[@]}"; do
    ratio "$name / valutix" "${paint[$name]}" "${paint[valutix]}" "${rss[$name]}" "${rss[valutix]}"
    round_ratio "$name" valutix
  done
done

if [ "${INSTRUCTIONS:-0}" = 1 ]; then
  declare -A counted
  printf '\n%-26s %12s\n' "" "instructions"
  for platform in offscreen xcb; do
    for name in valutix same empty "${variants[@]}"; do # the copy runs Valutix's instructions
      counted[$name]=$(instructions "$platform" "${command[$name]}")
      printf '%-26s %12s\n' "$name, $platform" "${counted[$name]}"
    done
    ratio "valutix / same widgets" "${counted[valutix]}" "${counted[same]}"
    ratio "valutix / empty window" "${counted[valutix]}" "${counted[empty]}"
    for name in "${variants[@]}"; do
      ratio "$name / valutix" "${counted[$name]}" "${counted[valutix]}"
    done
  done
fi
