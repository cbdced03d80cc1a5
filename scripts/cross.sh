#!/usr/bin/env bash
# Builds the core, the companion and their tests for another processor or for Windows with the
# toolchain file cmake/toolchains/TARGET.cmake, and runs the tests under emulation: qemu-user for
# Linux, wine for Windows. Exits non-zero on any failure; the last line printed is the command that
# runs the built companion on this machine (its arguments follow it).
# Usage: scripts/cross.sh aarch64-linux-gnu|s390x-linux-gnu|x86_64-w64-mingw32
#        scripts/cross.sh aarch64-linux-gnu --gui
# With --gui, the whole program instead, against Debian's multiarch Qt for that processor (dpkg
# takes the architecture on; apt may then bring some of this machine's packages up to date to keep
# both in step), and the main window's tests on the offscreen platform under qemu; the last line
# then runs the window program.
#
# What the target needs beside Debian's cross toolchain goes into a root under ~/.cache/valutix:
# GoogleTest built from /usr/src/googletest, and for Linux MPFR and GMP from Debian's packages for
# that processor, unpacked there rather than installed (apt runs on a configuration of its own, so
# neither the system's sources nor dpkg's architectures change).
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-}
case $target in
  aarch64-linux-gnu) arch=arm64 processor=aarch64 ;;
  s390x-linux-gnu) arch=s390x processor=s390x ;;
  x86_64-w64-mingw32) arch="" ;;
  *)
    echo "usage: scripts/cross.sh aarch64-linux-gnu|s390x-linux-gnu|x86_64-w64-mingw32" >&2
    exit 2
    ;;
esac
toolchain=$PWD/cmake/toolchains/$target.cmake

if [ "${2:-}" = --gui ] && [ -n "$arch" ]; then
  bash scripts/setup.sh --arch "$arch"
  bash scripts/setup.sh qemu-user
  build=$PWD/build/cross/$target-gui
  cmake --fresh -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALUTIX_WERROR=ON -DVALUTIX_BENCH=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target valutix tst_mainwindow
  ctest --test-dir "$build" --output-on-failure -R '^windows_mainwindow$'
  echo "qemu-$processor $build/windows/valutix"
  exit 0
fi

if [ -n "$arch" ]; then
  tools=("g++-$target" qemu-user)
else
  tools=(g++-mingw-w64-x86-64-posix wine64 wine)
fi
bash scripts/setup.sh "${tools[@]}" googletest

# A root per target and per version of what builds into it.
key=$(dpkg-query -W -f='${Package} ${Version}\n' "${tools[@]}" googletest | md5sum | cut -c1-12)
root=$HOME/.cache/valutix/$target-$key
build=$PWD/build/cross/$target

# unpack PACKAGE...: the target processor's Debian packages, unpacked into the root.
unpack() {
  local apt=$root.apt
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/parts"
  touch "$apt/status"
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  printf 'deb [signed-by=%s] http://deb.debian.org/%s main\n' \
    "$keyring" "debian $codename" "$keyring" "debian $codename-updates" \
    "$keyring" "debian-security $codename-security" >"$apt/sources.list"
  local options=(-o "Dir::Etc::sourcelist=$apt/sources.list" -o "Dir::Etc::sourceparts=$apt/parts"
    -o "Dir::State=$apt" -o "Dir::State::status=$apt/status" -o "Dir::Cache=$apt"
    -o "APT::Architecture=$arch" -o "APT::Architectures=$arch" -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
  apt-get "${options[@]}" -qq update
  (cd "$apt/archives" && apt-get "${options[@]}" -qq download "$@")
  for deb in "$apt"/archives/*.deb; do
    dpkg-deb -x "$deb" "$root"
  done
}

if [ ! -e "$root/.done" ]; then
  rm -rf "$root" "$root.apt"
  mkdir -p "$root"
  if [ -n "$arch" ]; then
    # The cross toolchain's C library is the root's: for the compiler as its sysroot, for qemu.
    mkdir -p "$root/usr"
    ln -s "/usr/$target" "$root/usr/$target"
    ln -s "usr/$target/lib" "$root/lib"
    unpack libmpfr-dev libmpfr6 libgmp-dev libgmp10
    sysroot=(-DCMAKE_SYSROOT="$root")
  else
    sysroot=(-DCMAKE_PREFIX_PATH="$root/usr")
  fi
  cmake -S /usr/src/googletest -B "$root.gtest" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    "${sysroot[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
  cmake --build "$root.gtest" -j "$(nproc)" >/dev/null
  DESTDIR=$root cmake --install "$root.gtest" >/dev/null
  rm -rf "$root.gtest" "$root.apt"
  touch "$root/.done"
fi

if [ -n "$arch" ]; then
  sysroot=(-DCMAKE_SYSROOT="$root")
  run=(qemu-"$processor" -L "$root")
  companion=$build/bin/valutix-cli
else
  sysroot=(-DCMAKE_PREFIX_PATH="$root/usr")
  run=(env WINEPREFIX="${WINEPREFIX:-$HOME/.cache/valutix/wine}" wine)
  companion=$build/bin/valutix-cli.exe
fi

cmake --fresh -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${sysroot[@]}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALUTIX_WERROR=ON -DVALUTIX_GUI=OFF -DVALUTIX_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
if [ -z "$arch" ]; then
  # shellcheck source=scripts/wine-session.sh
  source scripts/wine-session.sh
fi
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
echo "${run[*]} $companion"
