#!/usr/bin/env bash
# Tests the Debian package.
#   Quick part (--quick): builds it with scripts/package.sh (or takes the DEB given), runs lintian, and
#   compares its file list, control fields and dependencies with what they must be.
#   Full test (default): then installs it with apt into a fresh Debian 12 root made by debootstrap,
#   runs valutix-cli there with a French locale and valutix --version, starts valutix from the root
#   under Xvfb until its main window shows, purges the package and checks that nothing of it is left.
#   It fails when the root cannot be made. The base system's packages are cached in ~/.cache/valutix
#   between runs.
# Usage: scripts/test-package.sh [--quick] [DEB]   (as root: debootstrap and chroot need it)
set -euo pipefail

quick=false
if [ "${1:-}" = --quick ]; then
  quick=true
  shift
fi
cd "$(dirname "$0")/.."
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
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
from_binaries=$(objdump -p "$unpacked"/usr/bin/* | awk '/NEEDED/ {print $2}' | sort -u |
  while read -r library; do
    path=$(ldconfig -p | awk -v l="$library" '$1 == l {print $NF; exit}')
    # With merged /usr, dpkg knows a library under one of its two names.
    { dpkg -S "$path" 2>/dev/null || dpkg -S "/usr$path"; } | cut -d: -f1
  done | sort -u)
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | awk '{print $1}' | sort -u)
expected=$(printf '%s\nfonts-liberation2\n' "$from_binaries" | sort -u)
[ "$depends" = "$expected" ] ||
  fail "Depends is '$(echo $depends)', the binaries and fonts need '$(echo $expected)'"
# No run path: a program would otherwise search its own directory for every library before the
# system's.
for program in valutix valutix-cli; do
  [ -z "$(objdump -p "$unpacked/usr/bin/$program" | awk '/RUNPATH|RPATH/')" ] || fail "$program has a run path"
done
echo "package checked: $deb"
$quick && exit 0

# Full test, in a fresh Debian 12 root

[ "$(id -u)" -eq 0 ] || fail "a fresh root needs root privileges (debootstrap, chroot)"
# The Debian archive apt already uses here: deb822 sources and one-line lists alike.
mirror=$({ cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
  grep -E '^(URIs:|deb )' | grep -o 'https\?://[^ ]*' | grep -v security | grep -m1 '/debian/\?$') ||
  fail "no Debian mirror found in apt's sources"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/valutix
base=$cache/bookworm-minbase.tgz

source scripts/xvfb-session.sh
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work" "$unpacked"' EXIT
root=$work/root
if [ ! -s "$base" ]; then
  mkdir -p "$cache"
  debootstrap --variant=minbase --make-tarball="$base.part" bookworm "$work/download" "$mirror" \
    >"$work/debootstrap.log" 2>&1 || { tail -5 "$work/debootstrap.log"; fail "cannot download a Debian 12 base system"; }
  mv "$base.part" "$base"
fi
debootstrap --variant=minbase --unpack-tarball="$base" bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -5 "$work/debootstrap.log"; fail "cannot make a fresh Debian 12 root"; }

# Runs a command in the root, with /proc mounted in a mount namespace of its own that ends with it.
in_root() {
  unshare --mount --kill-child sh -c 'mount -t proc proc "$0/proc" && exec chroot "$0" "$@"' "$root" \
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"
}

cp "$deb" "$root/tmp/"
in_root apt-get update -q >"$work/apt.log" 2>&1 || { tail -5 "$work/apt.log"; fail "apt-get update in the root"; }
in_root DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" \
  >>"$work/apt.log" 2>&1 || { tail -20 "$work/apt.log"; fail "apt-get install of the package in the root"; }
echo "installed with its dependencies into a fresh Debian 12 root"

converted=$(in_root LC_ALL=fr_FR.UTF-8 valutix-cli convert 100)
[ "$converted" = "655,96 FRF" ] || fail "valutix-cli convert 100 printed '$converted'"
echo "valutix-cli convert 100: $converted"
version=$(in_root valutix --version)
[ "$version" = "valutix $(dpkg-deb -f "$deb" Version | cut -d- -f1)" ] || fail "valutix --version printed '$version'"
echo "valutix --version, with no display: $version"

# The root's program on the host's X server, which it reaches through the server's abstract socket.
in_root DISPLAY="$DISPLAY" LC_ALL=fr_FR.UTF-8 valutix >"$work/valutix.log" 2>&1 &
program=$!
deadline=$((SECONDS + 60))
until xdotool search --onlyvisible --name '^Valutix v2$' >/dev/null 2>&1; do
  if ! kill -0 "$program" 2>/dev/null; then
    cat "$work/valutix.log"
    fail "valutix ended before its main window showed"
  fi
  [ "$SECONDS" -lt "$deadline" ] || fail "valutix's main window did not show within 60 s"
  sleep 0.1
done
echo "valutix's main window is shown"
kill "$program"
wait "$program" || true

installed=$(in_root dpkg-query -L valutix)
rm "$root/tmp/$(basename "$deb")"
in_root apt-get purge -y -q valutix >>"$work/apt.log" 2>&1 || { tail -5 "$work/apt.log"; fail "apt-get purge valutix"; }
! in_root dpkg-query -W valutix >/dev/null 2>&1 || fail "dpkg still knows valutix after the purge"
while read -r path; do
  if [ -e "$root$path" ] && [ ! -d "$root$path" ]; then
    fail "$path is left after the purge"
  fi
done <<<"$installed"
left=$(cd "$root" && find . -xdev -name '*valutix*' ! -path ./proc)
[ -z "$left" ] || fail "left after the purge: $left"
echo "purged: nothing of the package is left"
