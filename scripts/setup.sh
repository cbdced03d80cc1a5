#!/usr/bin/env bash
# Installs every package the build, the tests and the benchmarks need, on Debian 12 or Debian 13.
# Safe to run again: apt-get skips what is already there. With package names, installs only those
# (scripts/cross.sh names its cross toolchain and emulator); with --arch ARCH, what cross-building
# the package for ARCH needs (scripts/package.sh --arch).
set -euo pipefail

# What the two releases name otherwise: the packages that carry LLVM's version (Debian 12's clang is
# 14, Debian 13's 19), and KWin's global shortcuts on X11 (Plasma 6 made them a daemon of their own).
# shellcheck source=/dev/null
. /etc/os-release
case "${VERSION_CODENAME:-}" in
  bookworm) llvm=14 shortcuts=libkf5globalaccel-bin ;;
  trixie) llvm=19 shortcuts=kglobalacceld ;;
  *)
    echo "setup.sh: made for Debian 12 (bookworm) and Debian 13 (trixie), not ${PRETTY_NAME:-this system}" >&2
    exit 1
    ;;
esac

packages=(
  build-essential cmake ninja-build pkg-config git
  # the extended arithmetic in software (VALUTIX_EXTENDED=MPFR), and the locales the companion's
  # tests generate for a build without Qt
  libmpfr-dev locales
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6test6 libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang "libclang-rt-$llvm-dev" "libfuzzer-$llvm-dev" clang-format
  # the analysers (scripts/analyse.sh)
  clang-tidy clazy
  fonts-liberation2 fonts-dejavu-core fonts-wine
  # families made by several foundries (URW's Type 1 and OpenType files), for the face lookup's test
  fonts-urw-base35
  xvfb xauth xdotool xclip imagemagick x11-utils
  desktop-file-utils appstream binutils-mingw-w64-x86-64 python3
  # the Windows installer (msitools' wixl, a package of its own in Debian 12)
  wixl
  time procps ccache
  # desktops: window managers, styles, Wayland
  metacity openbox x11-xserver-utils adwaita-qt6 qt6-gtk-platformtheme
  weston qt6-wayland wl-clipboard
  # the desktops users run, headless: Xfce's, Plasma's and GNOME's window managers on X11, GNOME
  # Shell and KWin on Wayland with XWayland; KWin draws no frame without its Breeze decoration
  xfwm4 kwin-x11 kwin-wayland kwin-style-breeze mutter gnome-shell xwayland "$shortcuts"
  # the test's keys into KWin on Wayland, through its fake-input protocol
  plasma-wayland-protocols libwayland-dev libwayland-bin
  # closes windows the way a taskbar does (_NET_CLOSE_WINDOW), for the window-manager tests
  wmctrl
  # the program's own words to the X11 window manager (taskbar entry, close requests)
  libxcb1-dev
  # screen reader on an AT-SPI bus
  orca at-spi2-core python3-pyatspi dbus-x11
  # profiling and the companion's stream baseline
  valgrind linux-perf hyperfine gawk
  # the companion's one-conversion yardstick (bench/cli/run.sh)
  units
  # the Debian package, its manual pages and completion
  dpkg-dev debhelper lintian debootstrap fakeroot pandoc bash-completion
  # the fish completion's test
  fish
)

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

if [ "${1:-}" = --arch ]; then
  # The package's build dependencies for another architecture, through Debian's multiarch.
  arch=$2
  if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    $sudo dpkg --add-architecture "$arch"
    $sudo apt-get update
  fi
  build_depends=$(perl -MDpkg::Control::Info \
    -e 'print Dpkg::Control::Info->new($ARGV[0])->get_source->{"Build-Depends"}' \
    "$(dirname "$0")/../debian/control")
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get satisfy -y -o DPkg::Lock::Timeout=1200 \
    --no-install-recommends -a "$arch" "$build_depends"
  packages=("crossbuild-essential-$arch")
elif [ "$#" -gt 0 ]; then
  packages=("$@")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update
  $sudo apt-get install -y -o DPkg::Lock::Timeout=1200 --no-install-recommends "${missing[@]}"
fi
