#!/usr/bin/env bash
# Tests the Debian package.
#   Quick part (--quick): builds it with scripts/package.sh (or takes the DEB given), runs lintian, and
#   compares its file list, control fields and dependencies with what they must be.
#   Full test (default): then installs it with apt into a fresh root of this machine's Debian release
#   (scripts/debian-root.sh), runs valutix-cli there with a French locale and valutix --version,
#   starts valutix from the root under Xvfb until its main window shows, purges the package and checks
#   that nothing of it is left. It fails when the root cannot be made.
# Usage: scripts/test-package.sh [--quick] [DEB]   (as root: debootstrap and chroot need it)
set -euo pipefail

quick=false
if [ "${1:-}" = --quick ]; then
  quick=true
  shift
fi
cd "$(dirname "$0")/.."
# shellcheck source=scripts/wait.sh
source scripts/wait.sh
deb=${1:-$(bash scripts/package.sh)}
deb=$(realpath "$deb")

fail() {
  echo "test-package.sh: FAILED: $*" >&2
  exit 1
}

# Quick part

lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"

diff -u tests/package/files.expected <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\./, "", $6); print $6}') ||
  fail "the package's file list differs from tests/package/files.expected"

for field in Section:utils Priority:optional Maintainer: Homepage:https:// Description: Description-fr:; do
  value=$(dpkg-deb -f "$deb" "${field%%:*}")
  [[ -n $value && $value == "${field#*:}"* ]] || fail "control field ${field%%:*} is '$value'"
done

# The dependencies are the packages of the libraries the programs load, found by dpkg-shlibdeps, and
# the fonts the layouts name.
unpacked=$(mktemp -d)
on_exit rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
from_binaries=$(objdump -p "$unpacked"/usr/bin/* | awk '/NEEDED/ {print $2}' | sort -u |
  while read -r library; do
    path=$(ldconfig -p | awk -v l="$library" '$1 == l {print $NF; exit}')
    # With merged /usr, dpkg knows a library under one of its two names.
    { dpkg -S "$path" 2>/dev/null || dpkg -S "/usr$path"; } | cut -d: -f1
  done | sort -u)
# The window program reads Qt's private interface, so dpkg-shlibdeps also pins the Qt it was built
# against, by the virtual package its Qt libraries provide for that (qt6-base-abi on Debian 12,
# qt6-base-private-abi on Debian 13).
# shellcheck disable=SC2086 # one package name a word
qt_abi=$(dpkg-query -W -f='${Provides}\n' $from_binaries | tr ',' '\n' |
  sed -n 's/^ *\(qt6-base[a-z-]*-abi\) (= \(.*\))$/\1 (= \2)/p' | sort -u)
[ "$(echo "$qt_abi" | wc -l)" = 1 ] || fail "the Qt libraries provide no single ABI package: '$qt_abi'"
dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//' | grep -qxF "$qt_abi" ||
  fail "Depends does not pin the Qt the program was built against, '$qt_abi'"
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | awk '{print $1}' | sort -u)
expected=$(printf '%s\nfonts-liberation2\n%s\n' "$from_binaries" "${qt_abi%% *}" | sort -u)
[ "$depends" = "$expected" ] ||
  fail "Depends is '$(echo $depends)', the binaries and fonts need '$(echo $expected)'"
# No run path: a program would otherwise search its own directory for every library before the
# system's.
for program in valutix valutix-cli; do
  [ -z "$(objdump -p "$unpacked/usr/bin/$program" | awk '/RUNPATH|RPATH/')" ] || fail "$program has a run path"
done
echo "package checked: $deb"
$quick && exit 0

# Full test, in a fresh root of this machine's release

[ "$(id -u)" -eq 0 ] || fail "a fresh root needs root privileges (debootstrap, chroot)"
# shellcheck source=scripts/debian-root.sh
source scripts/debian-root.sh
# shellcheck source=/dev/null
release=$(. /etc/os-release && echo "$VERSION_CODENAME")

# shellcheck source=scripts/xvfb-session.sh
source scripts/xvfb-session.sh
root=$work/root
make_root "$release" "$root" || fail "no fresh $release root"
# The package reaches the root through a folder of the host: each in_root has a /tmp of its own.
mkdir -p "$work/package"
cp "$deb" "$work/package/"
root_binds=("$work/package:/var/tmp/package")
in_root "$root" apt-get update -q >"$work/apt.log" 2>&1 || { tail -5 "$work/apt.log"; fail "apt-get update in the root"; }
in_root "$root" DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "/var/tmp/package/$(basename "$deb")" \
  >>"$work/apt.log" 2>&1 || { tail -20 "$work/apt.log"; fail "apt-get install of the package in the root"; }
echo "installed with its dependencies into a fresh $release root"

converted=$(in_root "$root" LC_ALL=fr_FR.UTF-8 valutix-cli convert 100)
[ "$converted" = "655,96 FRF" ] || fail "valutix-cli convert 100 printed '$converted'"
echo "valutix-cli convert 100: $converted"
version=$(in_root "$root" valutix --version)
[ "$version" = "valutix $(dpkg-deb -f "$deb" Version | cut -d- -f1)" ] || fail "valutix --version printed '$version'"
echo "valutix --version, with no display: $version"

# The root's program on the host's X server, which it reaches through the server's abstract socket.
in_root "$root" DISPLAY="$DISPLAY" LC_ALL=fr_FR.UTF-8 valutix >"$work/valutix.log" 2>&1 &
program=$!
on_exit end_process "$program"
if ! main_window --while "$program" 60 >/dev/null; then
  cat "$work/valutix.log"
  fail "valutix's main window did not show"
fi
echo "valutix's main window is shown"
end_process "$program"

installed=$(in_root "$root" dpkg-query -L valutix)
in_root "$root" apt-get purge -y -q valutix >>"$work/apt.log" 2>&1 || { tail -5 "$work/apt.log"; fail "apt-get purge valutix"; }
! in_root "$root" dpkg-query -W valutix >/dev/null 2>&1 || fail "dpkg still knows valutix after the purge"
while read -r path; do
  if [ -e "$root$path" ] && [ ! -d "$root$path" ]; then
    fail "$path is left after the purge"
  fi
done <<<"$installed"
left=$(cd "$root" && find . -xdev -name '*valutix*' ! -path ./proc)
[ -z "$left" ] || fail "left after the purge: $left"
echo "purged: nothing of the package is left"
