#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source package: Core, Gui, Widgets, Test and
# the windows and offscreen platform plugins, cross-compiled with mingw-w64, the build machine's Qt
# providing the code generators (moc, rcc, uic). Debian has no Qt built for Windows.
#
# Installs into ${XDG_CACHE_HOME:-~/.cache}/valutix/qt-windows-<source version>, outside the checkout, so
# that later runs and other checkouts reuse it; the source and the build tree sit beside it, so that an
# interrupted build goes on where it stopped. Once complete, a stamp file makes every later run a no-op.
# About 80 minutes on 2 cores, 6 on 15. Prints the install folder as its last line.
# A build that this script made elsewhere, packed as ../shared/cache/qt-windows-<source version>.tar.xz
# beside the checkout (the way the test machines lay out their shared files), is unpacked instead
# when its stamp names the same parts left out: a few seconds rather than the build.
# With --cached, builds nothing: prints the install folder if that Qt is complete (unpacking the
# packed build if there is one), else fails.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
started=$(date +%s)
jobs=$(nproc)

# Qt's parts that Widgets and Test do not need, and what this source or mingw-w64 cannot build:
# tabletevent needs the third-party wintab.h that Debian's source leaves out. direct2d stays: without it
# Qt 6.4.2 leaves the DirectWrite font database out of Gui, which the windows plugin still links to.
left_out=(sql network dbus printsupport concurrent xml opengl vulkan tabletevent
  jpeg gif ico imageformatplugin zstd windeployqt androiddeployqt qmake)

# The host Qt (same version) provides the code generators and its CMake packages.
if [ "${1:-}" != --cached ]; then
  bash "$repo/scripts/setup.sh" g++-mingw-w64-x86-64-posix dpkg-dev cmake ninja-build perl xz-utils \
    ca-certificates qt6-base-dev qt6-base-dev-tools
fi

# The source package that built the host Qt: the cross-built Qt must be the very same version.
# The build machine's own architecture: another one's Qt may be installed beside it (multiarch).
version=$(dpkg-query -W -f='${source:Version}' "qt6-base-dev:$(dpkg --print-architecture)" 2>/dev/null || true)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/valutix
prefix=$cache/qt-windows-$version
work=$cache/qt-windows-$version-work
stamp=$prefix/valutix-qt-windows.stamp
packed=$repo/../shared/cache/qt-windows-$version.tar.xz
if [ -z "$version" ]; then
  [ "${1:-}" = --cached ] || echo "qt-windows.sh: the build machine's Qt (qt6-base-dev) is not installed" >&2
  exit 1
fi

# unpack_packed: unpacks the packed build into the cache, if it is there and its stamp names the
# parts this script leaves out; fails otherwise. Its CMake files find Qt from where they lie, so the
# cache folder need not be the one it was built in.
unpack_packed() {
  [ -f "$packed" ] || return 1
  bash "$repo/scripts/setup.sh" xz-utils >&2
  local name=qt-windows-$version partial
  partial=$(mktemp -d "$cache/.$name.unpacking.XXXXXX")
  if ! tar -xJf "$packed" -C "$partial" "$name" ||
    ! grep -qxF "Qt $version for x86_64-w64-mingw32, built from Debian's source in * by this run; left out: ${left_out[*]}" \
      <(sed 's/ in [0-9]* min [0-9]* s / in * /' "$partial/$name/valutix-qt-windows.stamp" 2>/dev/null); then
    rm -rf "$partial"
    echo "qt-windows.sh: $packed is not Qt $version for Windows with these parts left out: left aside" >&2
    return 1
  fi
  rm -rf "$prefix"
  mv "$partial/$name" "$prefix"
  rmdir "$partial"
  echo "Qt $version for Windows unpacked from $packed: $(cat "$stamp")"
}

# One build or unpacking at a time in a cache: a second run waits for the first, then finds its stamp.
mkdir -p "$cache"
exec 9>"$cache/qt-windows-$version.lock"
if ! flock -n 9; then
  echo "Another run is building Qt $version for Windows in $work: waiting for it." >&2
  flock 9
fi
if [ "${1:-}" = --cached ]; then
  [ -f "$stamp" ] || unpack_packed >&2 || exit 1
  echo "$prefix"
  exit
fi
if [ -f "$stamp" ] || unpack_packed; then
  echo "Qt $version for Windows is ready: $(cat "$stamp")"
  echo "$prefix"
  exit 0
fi
mkdir -p "$prefix" "$work"

# A private apt configuration with a deb-src entry: the system's sources, lists and cache stay untouched.
apt_dir=$work/apt
mkdir -p "$apt_dir/etc/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $codename main" \
  > "$apt_dir/etc/sources.list"
apt_options=(
  -o "Dir::Etc::sourcelist=$apt_dir/etc/sources.list"
  -o "Dir::Etc::sourceparts=$apt_dir/etc/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  # The cache folder may be unreadable to apt's unprivileged download user.
  -o "APT::Sandbox::User=root"
)

src=$work/qt6-base
if [ ! -d "$src" ]; then
  echo "Fetching Debian's qt6-base $version source package"
  apt-get "${apt_options[@]}" update
  download=$work/download
  rm -rf "$download" "$src.partial"
  mkdir -p "$download"
  (cd "$download" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$version")
  # dpkg-source applies Debian's patches while it unpacks.
  dpkg-source -x "$download"/qt6-base_*.dsc "$src.partial"
  mv "$src.partial" "$src"
  rm -rf "$download"
fi

# Qt 6.4.2's windows plugin picks its OpenGL context on dynamicgl alone, which fails to compile
# without OpenGL.
window_cpp=$src/src/plugins/platforms/windows/qwindowswindow.cpp
if ! grep -q 'QT_CONFIG(dynamicgl) && QT_CONFIG(opengl)' "$window_cpp"; then
  sed -i '0,/^#if QT_CONFIG(dynamicgl)$/s//\/\/ Valutix: also needs OpenGL, which this build leaves out.\n#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
    "$window_cpp"
  grep -q 'QT_CONFIG(dynamicgl) && QT_CONFIG(opengl)' "$window_cpp"
fi

# The installed Qt's own toolchain file points back to this one: keep a copy beside it.
toolchain=$prefix/lib/cmake/valutix-x86_64-w64-mingw32.cmake
mkdir -p "$(dirname "$toolchain")"
cp "$repo/cmake/toolchains/x86_64-w64-mingw32.cmake" "$toolchain"

features=()
for f in "${left_out[@]}"; do
  features+=("-DFEATURE_$f=OFF")
done

# Configured on every run, so that a change of the features above reaches a build tree made before it.
build=$work/build
echo "Configuring Qt $version for x86_64-w64-mingw32"
cmake -S "$src" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF \
  -DQT_BUILD_TESTS=OFF \
  -DINPUT_opengl=no \
  -DFEATURE_pkg_config=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF \
  -DFEATURE_system_libb2=OFF \
  -DFEATURE_direct2d=ON \
  "${features[@]}"

echo "Building Qt $version for x86_64-w64-mingw32 with $jobs jobs"
cmake --build "$build" --parallel "$jobs"
cmake --install "$build"

elapsed=$(($(date +%s) - started))
summary="Qt $version for x86_64-w64-mingw32, built from Debian's source in $((elapsed / 60)) min $((elapsed % 60)) s \
by this run; left out: ${left_out[*]}"
echo "$summary" > "$stamp"
echo "$summary"
echo "Build tree kept for incremental rebuilds: $work ($(du -sh "$work" | cut -f1)); remove it when not needed."
echo "$prefix"
