#!/usr/bin/env bash
# Makes the Windows release: both programs cross-built in Release, installed
# into release/Tovrin as they are laid out on the user's machine, stripped,
# and zipped into release/Tovrin-<version>-win64.zip. Prints the zip's path
# on its last line. TOVRIN_JOBS limits the parallel build (default: all cores).
# TOVRIN_VERSION_PAGE, TOVRIN_RELEASE_DOWNLOAD_BASE and TOVRIN_INSTALLED_VERSION
# set the update checker's built-in addresses and version.txt; each one not
# set keeps its placeholder.
set -euo pipefail
cd "$(dirname "$0")/../.."
host=x86_64-w64-mingw32
build=build-windows-release
out=release
prefix=$(bash scripts/windows/build-prefix.sh | tail -n1)

# Unset, a setting is taken out of the build folder's cache, so that one
# left from an earlier release does not carry over.
names=(TOVRIN_VERSION_PAGE TOVRIN_RELEASE_DOWNLOAD_BASE TOVRIN_INSTALLED_VERSION)
settings=()
for name in "${names[@]}"; do
  if [ -n "${!name+set}" ]; then settings+=("-D$name=${!name}"); else settings+=("-U$name"); fi
done
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVRIN_BUILD_TESTS=OFF \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DTOVRIN_WINDOWS_PREFIX="$prefix" "${settings[@]}"
cmake --build "$build" -j "${TOVRIN_JOBS:-$(nproc)}"
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cached CMAKE_PROJECT_VERSION)
for name in "${names[@]}"; do
  echo "$name=$(cached "$name")" >&2
done
zip_name=Tovrin-$version-win64.zip

rm -rf "$out/Tovrin" "$out/$zip_name"
cmake --install "$build" --prefix "$out/Tovrin"
$host-strip "$out/Tovrin/Tovrin.exe" "$out/Tovrin/TovrinUpdatingSystem/TovrinUpdatingSystem.exe"
(cd "$out" && zip -q -r -X "$zip_name" Tovrin)
echo "$out/$zip_name"
