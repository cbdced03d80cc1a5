#!/usr/bin/env bash
# Builds valutix.exe and valutix-cli.exe for 64-bit Windows against the Qt that scripts/qt-windows.sh
# builds (it runs it first: a no-op once that Qt is in the cache), and zips them with every DLL and
# plugin they load beside them; the same files also make the installer (scripts/msi-windows.sh).
# Prints the absolute paths of the zip, build/windows/valutix-<version>-win64.zip, and of the
# installer, build/windows/valutix-<version>-win64.msi, as its last two lines.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

qt=$(bash scripts/qt-windows.sh | tee -a /dev/stderr | tail -n 1)
bash scripts/setup.sh zip wixl

triplet=x86_64-w64-mingw32
out=$repo/build/windows
build=$out/build
mkdir -p "$out"
# Qt's own toolchain file finds the cross-built Qt and loads the project's one for the compiler. The
# programs link the C++ runtime as a DLL, as Qt's DLLs do, rather than statically like the companion's
# cross build. The tree also holds the window tests, built only when asked (scripts/test-windows.sh).
cmake -S "$repo" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$repo/cmake/toolchains/$triplet.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DVALUTIX_WERROR=ON \
  -DCMAKE_EXE_LINKER_FLAGS= \
  -DBUILD_TESTING=ON -DVALUTIX_BENCH=OFF \
  >"$out/configure.log" 2>&1 || {
  tail -20 "$out/configure.log" >&2
  echo "package-windows.sh: configuring failed; the whole log is $out/configure.log" >&2
  exit 1
}
cmake --build "$build" --parallel "$(nproc)" --target valutix valutix-cli

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=valutix-$version-win64
stage=$out/$name
rm -rf "$stage" "$out/$name.zip" "$out/$name.msi"
mkdir -p "$stage"
for program in valutix valutix-cli; do
  find "$build" -path "$build/CMakeFiles" -prune -o -name "$program.exe" -exec cp {} "$stage/" \;
done

# Qt's deployment rule: Gui loads its platform plugin, Widgets its style plugin, from folders beside the
# program. They are found at run time, so objdump cannot see them.
mkdir -p "$stage/platforms" "$stage/styles"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt"/plugins/styles/*.dll "$stage/styles/"

# Every DLL the programs and plugins import, and what those import in turn, from Qt, mingw-w64's runtime
# or the build; the rest must be Windows' own: one mingw-w64 has an import library for, or an API set.
gcc_runtime=$(dirname "$("$triplet-g++-posix" -print-libgcc-file-name)")
search=("$qt/bin" "$gcc_runtime" "/usr/$triplet/lib")
declare -A seen=()
shopt -s nullglob
queue=("$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll)
while [ "${#queue[@]}" -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  while read -r dll; do
    key=${dll,,}
    if [ -n "${seen[$key]:-}" ] || [ -e "$stage/$dll" ]; then
      continue
    fi
    seen[$key]=1
    found=""
    for dir in "${search[@]}"; do
      if [ -f "$dir/$dll" ]; then
        found=$dir/$dll
        break
      fi
    done
    if [ -n "$found" ]; then
      cp "$found" "$stage/"
      queue+=("$stage/$dll")
    elif [[ $key != api-ms-win-* ]] && [ ! -f "/usr/$triplet/lib/lib${key%.dll}.a" ]; then
      echo "package-windows.sh: $(basename "$file") needs $dll, found nowhere" >&2
      exit 1
    fi
  done < <("$triplet-objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
done

# Debugging symbols off the copies: they are most of mingw-w64's libstdc++ and of Qt's DLLs.
find "$stage" -name '*.exe' -o -name '*.dll' | xargs "$triplet-strip" --strip-unneeded
(cd "$out" && zip -q -r -9 "$name.zip" "$name")
bash scripts/msi-windows.sh "$stage" "$version" "$out/$name.msi"
ls -1 "$stage" "$stage"/*/ | sed 's/^/  /' >&2
echo "$out/$name.zip"
echo "$out/$name.msi"
