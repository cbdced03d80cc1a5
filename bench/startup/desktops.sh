#!/usr/bin/env bash
# What running on XWayland, the program's default in a Wayland session, costs against native Wayland
# (QT_QPA_PLATFORM=wayland), in GNOME Shell and KWin started headless by scripts/desktop-session.sh:
# for each desktop and platform, the medians over RUNS rounds of the time from process start to the
# first flush of the main window (stamped by the launcher first-paint, as bench/startup/run.sh does)
# and of the peak resident memory once start-up is over, then the ratio of XWayland to Wayland.
# The two platforms alternate within each round, in an order drawn anew each round.
# Usage: bench/startup/desktops.sh [VALUTIX_BINARY]   (under dbus-run-session; RUNS=N, default 21)
set -euo pipefail

runs=${RUNS:-21}
valutix=$(realpath "${1:-build/release/windows/valutix}")
cd "$(dirname "$0")/../.."
build=build/bench-startup
cmake -S bench/startup -B "$build/yardsticks" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/yardsticks" --target first-paint >/dev/null
stamp=$(realpath "$build/yardsticks/first-paint")

median() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# One desktop, in a shell of its own so that each desktop's session ends before the next starts.
bench_desktop() (
  # shellcheck source=scripts/desktop-session.sh
  source scripts/desktop-session.sh
  start_desktop "$1" >/dev/null 2>&1
  export QT_LOGGING_RULES="qt.widgets.painting=true"
  mkfifo "$work/painted"
  # One run: "MILLISECONDS KILOBYTES".
  measure() {
    local micros pid launcher peak
    QT_QPA_PLATFORM=$1 LC_ALL=fr_FR.UTF-8 "$stamp" "$valutix" </dev/null >"$work/painted" &
    launcher=$!
    read -r micros pid <"$work/painted"
    poll 10 "process $pid to settle" idle "$pid"
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$launcher" || true # ended by the signal, as intended
    awk -v us="$micros" -v kb="$peak" 'BEGIN { printf "%.3f %d\n", us / 1000, kb }'
  }
  : >"$work/xcb"
  : >"$work/wayland"
  for _ in $(seq "$runs"); do
    for platform in $(shuf -e xcb wayland); do
      measure "$platform" >>"$work/$platform"
    done
  done
  local platform
  for platform in xcb wayland; do
    printf '%-22s %-8s %8.1f ms %8.1f MB\n' "$1" "$platform" \
      "$(cut -d' ' -f1 "$work/$platform" | median)" \
      "$(cut -d' ' -f2 "$work/$platform" | median | awk '{ print $1 / 1024 }')"
  done
  # The time ratio within each round, whose median a change of the machine's load moves less.
  paste -d' ' "$work/xcb" "$work/wayland" | awk '{ print $1 / $3 }' | median |
    awk -v d="$1" '{ printf "%-22s xcb/wayland: first paint %.2fx round by round", d, $1 }'
  echo "$(cut -d' ' -f2 "$work/xcb" | median) $(cut -d' ' -f2 "$work/wayland" | median)" |
    awk '{ printf ", peak RSS %.2fx\n", $1 / $2 }'
)

printf '%-22s %-8s %11s %11s\n' desktop platform "first paint" "peak RSS"
for desktop in gnome-shell-wayland kwin-wayland; do
  bench_desktop "$desktop"
done
