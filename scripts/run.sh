#!/usr/bin/env bash
# Sets up a Debian 12 or Debian 13 machine, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVALUTIX_BENCH=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/windows/valutix "$@"
