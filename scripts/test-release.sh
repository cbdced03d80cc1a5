#!/usr/bin/env bash
# Builds and tests the checkout, as git would commit it now, in a fresh root of the other Debian
# release: Debian 13 (trixie) on a Debian 12 machine, Debian 12 (bookworm) on a Debian 13 one, or the
# release named. There it runs what a new user of that release would: scripts/setup.sh, then
# scripts/test.sh --one-release (the format check, the build with warnings as errors and every test,
# and the whole package test). The base system, the packages it downloads and its compiler cache are
# kept in ~/.cache/valutix between runs.
# Usage: scripts/test-release.sh [RELEASE]   (as root: debootstrap and chroot need it)
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/wait.sh
source scripts/wait.sh
# shellcheck source=scripts/debian-root.sh
source scripts/debian-root.sh

fail() {
  echo "test-release.sh: FAILED: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "a fresh root needs root privileges (debootstrap, chroot)"
# shellcheck source=/dev/null
release=${1:-$(. /etc/os-release && case $VERSION_CODENAME in bookworm) echo trixie ;; *) echo bookworm ;; esac)}

work=$(mktemp -d)
# --one-file-system: should a mount outlive its namespace, nothing behind it is removed.
on_exit rm -rf --one-file-system "$work"
root=$work/root
make_root "$release" "$root" || fail "no fresh $release root"
bash scripts/clean-copy.sh "$root/src"

cache=${XDG_CACHE_HOME:-$HOME/.cache}/valutix
mkdir -p "$cache/apt-$release/partial" "$cache/ccache-$release"
# The root's package downloads and compiler cache kept for the next run; the base systems, for the
# package test's own root.
root_binds=("$cache/apt-$release:/var/cache/apt/archives" "$cache/ccache-$release:/root/.cache/ccache"
  "$cache:/root/.cache/valutix")
jobs=${VALUTIX_JOBS:-$(nproc)}
echo "testing in a fresh $release root"
# The copy becomes a repository of one commit, as a clone would be: the format check and the package
# ask git for the tree's files.
# A UTF-8 locale, as a user's session has: Qt 6.8 warns on every start in the C locale.
in_root "$root" VALUTIX_JOBS="$jobs" LANG=C.UTF-8 bash -c 'set -e
  cd /src
  bash scripts/setup.sh >/var/tmp/setup.log 2>&1 || { tail -20 /var/tmp/setup.log; exit 1; }
  git init -q && git add --all && git -c user.name=test -c user.email=test@localhost commit -q -m copy
  bash scripts/test.sh --one-release' || fail "the tests in the fresh $release root"
echo "every test passed in a fresh $release root"
