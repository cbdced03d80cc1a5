#!/usr/bin/env bash
# Sets up a Debian 12 or Debian 13 machine, checks the C++ files' format, builds everything and runs
# every test:
#   1. the whole program with warnings as errors, and all its tests (widgets headless, one real X server);
#   2. the Debian package: built from a clean copy, lintian, its file list and dependencies, installed
#      into a fresh root of the machine's release and purged;
#   3. the whole tree again with Clang, and clang-tidy and clazy over it (scripts/analyse.sh);
#   4. the core and the companion again under AddressSanitizer and UndefinedBehaviorSanitizer, with a
#      bounded fuzz run, once on each backend of the extended arithmetic (x87 and MPFR, the latter
#      built without Qt);
#   5. the core, the companion and their tests cross-built for arm64, s390x and Windows, under emulation;
#   6. the window program for Windows, its zip, its installer and its tests under wine, when Qt for
#      Windows is in the cache or packed in ../shared/cache beside the checkout (scripts/qt-windows.sh
#      builds it; otherwise one line says it is left out);
#   7. the set-up, the format check and steps 1 and 2 again in a fresh root of the other release
#      (scripts/test-release.sh): Debian 13 on Debian 12, Debian 12 on Debian 13.
# With --one-release, the set-up, the format check and steps 1 and 2 only: what depends on the release
# (compilers, Qt, the tools the tests drive). VALUTIX_JOBS caps the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

one_release=false
if [ "${1:-}" = --one-release ]; then
  one_release=true
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

bash scripts/setup.sh
bash scripts/check-format.sh

jobs=${VALUTIX_JOBS:-$(nproc)}
# A run again, and the other release's root (its cache kept in ~/.cache/valutix), rebuilds from ccache.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALUTIX_WERROR=ON "${launcher[@]}"
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs"

deb=$(bash scripts/package.sh)
$sudo bash scripts/test-package.sh "$deb"
$one_release && exit 0

bash scripts/analyse.sh "$jobs"

# Once on each backend of the extended arithmetic: the x87's, with Qt reading the user's locale, and
# MPFR's, built without Qt, where the C library reads it.
for backend in X87 MPFR; do
  build=build/sanitize
  qt=ON
  if [ "$backend" = MPFR ]; then
    build=build/sanitize-mpfr
    qt=OFF
  fi
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DVALUTIX_WERROR=ON -DVALUTIX_GUI=OFF -DVALUTIX_QT="$qt" -DVALUTIX_EXTENDED="$backend" \
      -DVALUTIX_BENCH=OFF -DVALUTIX_FUZZ=ON \
      -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  cmake --build "$build" -j "$jobs"
  # The core and companion tests, both backends side by side, then the fuzz target for 60 s; any
  # report stops the run.
  UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir "$build" --output-on-failure
done

# The core, the companion and their tests built for arm64 and for the big-endian s390x, run under
# qemu-user, and for Windows, run under wine: the reference amounts bit for bit on each.
for target in aarch64-linux-gnu s390x-linux-gnu x86_64-w64-mingw32; do
  bash scripts/cross.sh "$target"
done

bash scripts/test-windows.sh --if-cached

$sudo env VALUTIX_JOBS="$jobs" bash scripts/test-release.sh
