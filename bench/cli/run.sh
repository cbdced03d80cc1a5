#!/usr/bin/env bash
# The companion beside the usual yardsticks, built here in Release:
#   - in bulk: `valutix-cli convert` on 1,000,000 amounts from standard input against awk (and mawk)
#     doing the same multiply-and-print, and the same companion built with the extended arithmetic in
#     software (VALUTIX_EXTENDED=MPFR) against the one on the x87;
#   - one conversion as a whole process, reading the user's locale and with every separator given,
#     against GNU units.
# The programs run in turns, so that a change in the machine's load falls on all of them alike; the
# script prints the median wall times and their ratios to the yardstick.
# Usage: bench/cli/run.sh [VALUTIX_CLI_BINARY [MPFR_BINARY]]
#        (default: builds them in build/bench-cli/ and build/bench-cli-mpfr/)
#        ROUNDS=N (bulk, default 7)  SINGLE_ROUNDS=N (one conversion, default 41)
set -euo pipefail

rounds=${ROUNDS:-7}
single_rounds=${SINGLE_ROUNDS:-41}
cli=""
mpfr_cli=""
if [ $# -ge 1 ]; then
  cli=$(realpath "$1")
fi
if [ $# -ge 2 ]; then
  mpfr_cli=$(realpath "$2")
fi
cd "$(dirname "$0")/../.."

# build_cli DIRECTORY BACKEND: builds the companion there, prints its path.
build_cli() {
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVALUTIX_GUI=OFF -DBUILD_TESTING=OFF \
    -DVALUTIX_BENCH=OFF -DVALUTIX_EXTENDED="$2" >/dev/null
  cmake --build "$1" --target valutix-cli >/dev/null
  echo "$1/bin/valutix-cli"
}
if [ -z "$cli" ]; then
  cli=$(build_cli build/bench-cli AUTO)
fi
if [ -z "$mpfr_cli" ]; then
  mpfr_cli=$(build_cli build/bench-cli-mpfr MPFR)
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same amounts every time: whole euros and cents, up to 99,999.99.
awk 'BEGIN { srand(1); for (i = 0; i < 1000000; ++i) printf "%d.%02d\n", int(rand() * 100000), int(rand() * 100) }' \
  >"$work/amounts"

# One run of a command: prints its wall time in microseconds.
measure() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  local end=$EPOCHREALTIME
  echo $((${end/[.,]/} - ${start/[.,]/}))
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# report TITLE YARDSTICK NAME...: each name's median in milliseconds, and its ratio to the
# yardstick's.
report() {
  local title=$1 yardstick=$2 name
  shift 2
  echo "$title"
  local base
  base=$(median <"$work/$yardstick")
  for name in "$@"; do
    awk -v name="$name" -v t="$(median <"$work/$name")" -v b="$base" -v y="$yardstick" \
      'BEGIN { printf "  %-28s %9.1f ms   %5.2fx %s\n", name, t / 1000, t / b, y }'
  done
}

bulk_valutix() { LC_ALL=C "$cli" convert <"$work/amounts"; }
bulk_valutix-mpfr() { LC_ALL=C "$mpfr_cli" convert <"$work/amounts"; }
bulk_awk() { awk '{ printf "%.2f FRF\n", $1 * 6.55957 }' "$work/amounts"; }
bulk_mawk() { mawk '{ printf "%.2f FRF\n", $1 * 6.55957 }' "$work/amounts"; }

# in_turns PREFIX ROUNDS NAME...: runs PREFIX_NAME for each name, round after round, each run's time
# into the name's file.
in_turns() {
  local prefix=$1 count=$2 name
  shift 2
  for name in "$@"; do : >"$work/$name"; done
  for _ in $(seq "$count"); do
    for name in "$@"; do
      measure "${prefix}_$name" >>"$work/$name"
    done
  done
}

bulk=(valutix valutix-mpfr awk)
if command -v mawk >/dev/null; then bulk+=(mawk); fi
in_turns bulk "$rounds" "${bulk[@]}"
report "1,000,000 amounts from standard input (median of $rounds)" awk "${bulk[@]}"
report "The same runs, the extended arithmetic in software beside the x87" valutix valutix valutix-mpfr

# valutix-locale reads the user's locale through Qt Core; valutix-given has every separator on its
# command line and reads none.
single_valutix-locale() { LC_ALL=fr_FR.UTF-8 "$cli" convert 100; }
single_valutix-given() { "$cli" convert --decimal-mark , --group-mark ' ' 100; }
single_units() { units -t '100 euro' FRF; }
single=(valutix-locale valutix-given)
if command -v units >/dev/null; then single+=(units); fi
in_turns single "$single_rounds" "${single[@]}"
yardstick=units
if ! command -v units >/dev/null; then
  yardstick=valutix-given
  echo "(GNU units is missing: scripts/setup.sh installs it)"
fi
report "One conversion as a whole process (median of $single_rounds)" "$yardstick" "${single[@]}"
