# shellcheck shell=bash
# Sourced by the scripts that work in a fresh Debian root (test-package.sh, test-release.sh):
#   debian_mirror          prints the Debian archive apt already uses here (deb822 sources and
#                          one-line lists alike);
#   make_root RELEASE DIR  makes a fresh minimal root of RELEASE (bookworm, trixie) in DIR with
#                          debootstrap, from a base system cached in ~/.cache/valutix between runs;
#   in_root DIR COMMAND... runs COMMAND in the root, as root, with a clean environment, /proc, /sys,
#                          /dev (with /dev/pts and /dev/shm) and a /tmp of its own mounted in a mount
#                          namespace that ends with the command, so nothing stays mounted whatever
#                          way it ends; root_binds (HOST-DIR:ROOT-DIR ...) adds folders of the host.
# Both need root privileges.

debian_mirror() {
  { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
    grep -E '^(URIs:|deb )' | grep -o 'https\?://[^ ]*' | grep -v security | grep -m1 '/debian/\?$'
}

make_root() { # RELEASE DIR
  local release=$1 dir=$2 mirror cache base log
  mirror=$(debian_mirror) || { echo "no Debian mirror found in apt's sources" >&2; return 1; }
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/valutix
  base=$cache/$release-minbase.tgz
  log=$dir.debootstrap.log
  if [ ! -s "$base" ]; then
    mkdir -p "$cache"
    # A name of its own while it downloads: another run may be making the same one.
    debootstrap --variant=minbase --make-tarball="$base.$$" "$release" "$dir.download" "$mirror" >"$log" 2>&1 ||
      { tail -5 "$log" >&2; echo "cannot download a $release base system" >&2; return 1; }
    mv "$base.$$" "$base"
    rm -rf "$dir.download"
  fi
  debootstrap --variant=minbase --unpack-tarball="$base" "$release" "$dir" "$mirror" >"$log" 2>&1 ||
    { tail -5 "$log" >&2; echo "cannot make a fresh $release root" >&2; return 1; }
}

root_binds=()
in_root() { # DIR COMMAND...
  local dir=$1
  shift
  # A private mount namespace: what is mounted there is seen neither by the host nor by another
  # in_root, and goes with the namespace's last process. In a root that in_root made (the package
  # test inside the other release's root), / is no mount point and cannot be made private, but all
  # it sees is private already.
  local propagation=private
  if ! mountpoint -q /; then
    propagation=unchanged
  fi
  unshare --mount --propagation "$propagation" --kill-child bash -c '
    set -e
    dir=$1
    shift
    mount -t proc proc "$dir/proc"
    mount --rbind /sys "$dir/sys"
    mount --rbind /dev "$dir/dev"
    mount -t tmpfs tmpfs "$dir/tmp"
    while [ "$1" != -- ]; do
      mkdir -p "$dir${1#*:}"
      mount --bind "${1%%:*}" "$dir${1#*:}"
      shift
    done
    shift
    exec chroot "$dir" "$@"' in_root "$dir" "${root_binds[@]}" -- \
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"
}
