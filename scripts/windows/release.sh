#!/usr/bin/env bash
# Makes the Windows release: both programs cross-built in Release, installed
# into release/Tovrin as they are laid out on the user's machine, stripped,
# and zipped into release/Tovrin-<version>-win64.zip. Prints the zip's path
# on its last line. TOVRIN_JOBS limits the parallel build (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/../.."
host=x86_64-w64-mingw32
build=build-windows-release
out=release
prefix=$(bash scripts/windows/build-prefix.sh | tail -n1)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVRIN_BUILD_TESTS=OFF \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DTOVRIN_WINDOWS_PREFIX="$prefix"
cmake --build "$build" -j "${TOVRIN_JOBS:-$(nproc)}"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip_name=Tovrin-$version-win64.zip

rm -rf "$out/Tovrin" "$out/$zip_name"
cmake --install "$build" --prefix "$out/Tovrin"
$host-strip "$out/Tovrin/Tovrin.exe" "$out/Tovrin/TovrinUpdatingSystem/TovrinUpdatingSystem.exe"
(cd "$out" && zip -q -r -X "$zip_name" Tovrin)
echo "$out/$zip_name"
