#!/usr/bin/env bash
# Sets up a Debian 12 machine, checks the C++ files' format, builds everything and runs every test:
#   1. the whole program with warnings as errors, and all its tests (widgets headless, one real X server);
#   2. the core again under AddressSanitizer and UndefinedBehaviorSanitizer, with a bounded fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/check-format.sh

jobs=$(nproc)

cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALUTIX_WERROR=ON
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DVALUTIX_WERROR=ON -DVALUTIX_GUI=OFF -DVALUTIX_BENCH=OFF -DVALUTIX_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build/sanitize -j "$jobs"
# The core and companion tests, then the fuzz target for 60 s; any report stops the run.
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build/sanitize --output-on-failure
