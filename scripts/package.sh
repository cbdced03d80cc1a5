#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the checkout (what git would commit now) with
# dpkg-buildpackage; prints the path of build/package/valutix_<version>_<arch>.deb.
# Run scripts/setup.sh first: it installs the build dependencies that debian/control names.
# With --arch ARCH (arm64, say), cross-builds the package for ARCH, installing its build
# dependencies for ARCH through Debian's multiarch first.
set -euo pipefail
cd "$(dirname "$0")/.."

arch=$(dpkg --print-architecture)
cross=()
if [ "${1:-}" = --arch ]; then
  arch=$2
  cross=(-a "$arch")
  bash scripts/setup.sh --arch "$arch"
fi

out=$PWD/build/package
rm -rf "$out"
mkdir -p "$out/src"
bash scripts/clean-copy.sh "$out/src"

if command -v ccache >/dev/null; then
  export VALUTIX_CMAKE_ARGS=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
(cd "$out/src" && dpkg-buildpackage --build=binary --no-sign "${cross[@]}") >"$out/build.log" 2>&1 || {
  tail -15 "$out/build.log" | cut -c1-300 >&2
  echo "package.sh: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
  exit 1
}
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
ls "$out/valutix_${version}_$arch.deb"
