#!/usr/bin/env bash
# Builds and tests the window program for 64-bit Windows, under wine in an X server:
#   1. Qt for Windows from Debian's source (scripts/qt-windows.sh; a no-op once it is in the cache);
#   2. the zip and the installer (scripts/package-windows.sh): the zip unpacked into a folder of
#      its own, where the program converts, copies, opens its about window and quits
#      (tests/windows/wine-smoke.sh); the installer installed over an older one in a new prefix,
#      run the same way and removed (tests/windows/wine-msi.sh);
#   3. the window and label tests, built against that Qt in the zip's build tree, each run under
#      wine.
# With --if-cached, when that Qt is not in the cache yet, says so in one line and does nothing else:
# building it takes about 80 minutes on 2 cores, which the test command leaves to this script.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --if-cached ] && ! bash scripts/qt-windows.sh --cached >/dev/null; then
  echo "Windows window program: not tested, Qt for Windows is not in the cache (bash scripts/test-windows.sh builds it)"
  exit 0
fi
bash scripts/setup.sh wine64 wine xvfb xauth xdotool xclip x11-utils openbox unzip
{
  read -r zip
  read -r msi
} < <(bash scripts/package-windows.sh | tail -n 2)
[ -n "${msi:-}" ] || exit 1
qt=$(bash scripts/qt-windows.sh --cached)
build=build/windows/build

# The zip as a user unpacks it: the program finds every DLL and plugin in its own folder.
unpacked=build/windows/unpacked
rm -rf "$unpacked"
unzip -q "$zip" -d "$unpacked"
bash tests/windows/wine-smoke.sh "$(find "$PWD/$unpacked" -name valutix.exe)"
bash tests/windows/wine-msi.sh "${zip%.zip}" "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" "$msi"

cmake --build "$build" -j "$(nproc)"
# The tests load Qt's DLLs and mingw-w64's runtime from where they were built; wine maps the
# machine's root to drive Z:.
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="Z:$qt/bin;Z:$gcc_runtime;Z:/usr/x86_64-w64-mingw32/lib"
# Without a console Qt writes its messages, QtTest's among them, to the debugger; wine hands over
# WINEQT_ variables as QT_ ones.
export WINEQT_FORCE_STDERR_LOGGING=1
# shellcheck source=scripts/xvfb-session.sh
source scripts/xvfb-session.sh
# shellcheck source=scripts/wine-session.sh
source scripts/wine-session.sh
# wine waits for a window manager's word on each window it hides (2 s at most, per test case).
window_manager openbox
# One at a time: the tests on Windows' own platform share the X server's focus and clipboard.
ctest --test-dir "$build" --output-on-failure --timeout 300
