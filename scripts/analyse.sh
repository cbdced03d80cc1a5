#!/usr/bin/env bash
# Builds the whole tree with Clang, warnings as errors, then runs clang-tidy (its checks in .clang-tidy)
# and clazy (its checks below) over every source file of that build, generated ones left out. Any
# finding fails the run; a finding silenced at its line says why there (NOLINT(check) for clang-tidy,
# clazy:exclude=check for clazy).
# Usage: scripts/analyse.sh [JOBS]   (default: every processor)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${1:-$(nproc)}
build=build/analyse

# clazy: level 1 (with level 0), the level 2 checks that fit a Widgets program, and the manual ones
# that find faults. Left out: qproperty-without-notify, for QML bindings; the label's properties are
# set by its layouts and setters, and read by nothing that waits on a change.
clazy_checks=level1,no-qproperty-without-notify,old-style-connect,virtual-call-ctor,missing-qobject-macro
clazy_checks+=,base-class-event,qstring-allocations,assert-with-side-effects,container-inside-loop
clazy_checks+=,detaching-member,heap-allocated-small-trivial-type,ifndef-define-typo
clazy_checks+=,qhash-with-char-pointer-key,qstring-varargs,raw-environment-function
clazy_checks+=,signal-with-return-value,thread-with-slots,tr-non-literal,unexpected-flag-enumerator-value
# The tests and benchmarks are no library: their tables of expected values are global, as are
# GoogleTest's and Google Benchmark's registrations, and a string built from a literal costs nothing
# there that matters. A test waits in its own scope for the signals it connects a lambda to, with a
# context object of that scope where a failed check could leave the connection behind.
clazy_test_checks=$clazy_checks,no-non-pod-global-static,no-qstring-allocations,no-lambda-in-connect

# No build type: no optimisation and no debug information, the quickest build that still has every
# warning. The fuzz target too, so that every source is built and analysed.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DVALUTIX_WERROR=ON \
    -DVALUTIX_FUZZ=ON >/dev/null
cmake --build "$build" -j "$jobs"

# The tree's own files (a file two targets compile is listed twice), the largest first so that the
# last ones to finish are short.
mapfile -t sources < <(python3 - "$build/compile_commands.json" "$root" <<'EOF'
import json, os, sys
commands, root = sys.argv[1], sys.argv[2] + "/"
files = {c["file"] for c in json.load(open(commands))}
files = [f for f in files if f.startswith(root) and not f.startswith(root + "build/")]
print("\n".join(sorted(files, key=lambda f: -os.path.getsize(f))))
EOF
)

own="^$root/(bench|core|label|platform|tests|tools|windows)/"
export root build own clazy_checks clazy_test_checks
# One file per call; a tool's report is printed whole, and only when it has a finding.
analyse() {
  local checks=$clazy_checks report status=0
  case $1 in
    */tests/* | */bench/*) checks=$clazy_test_checks ;;
  esac
  if ! report=$(clang-tidy -quiet -p "$build" --header-filter="$own" "$1" 2>&1); then
    printf 'clang-tidy, %s:\n%s\n' "$1" "$report"
    status=1
  fi
  if ! report=$(clazy-standalone -p "$build" --checks="$checks" --header-filter="$own" \
      --ignore-dirs="^$root/build/" "$1" 2>&1); then
    printf 'clazy, %s:\n%s\n' "$1" "$report"
    status=1
  fi
  return $status
}
export -f analyse

if ! printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "$jobs" bash -c 'analyse "$1"' analyse; then
  echo "analyse.sh: the analysers have findings (above)" >&2
  exit 1
fi
echo "analyse.sh: ${#sources[@]} files, no finding"
