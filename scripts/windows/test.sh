#!/usr/bin/env bash
# Cross-builds both programs for 64-bit Windows and runs their tests under
# wine and Xvfb.
set -euo pipefail
cd "$(dirname "$0")/../.."
prefix=$(bash scripts/windows/build-prefix.sh | tail -n1)
build=build-windows
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DTOVRIN_WINDOWS_PREFIX="$prefix"
cmake --build "$build" -j "$(nproc)"

# One wine prefix for the run, made afresh; its wine server is ended however
# the run ends, so that no wine process outlives it.
export TOVRIN_WINEPREFIX=$PWD/$build/wineprefix
rm -rf "$TOVRIN_WINEPREFIX"
stop_wine() { WINEPREFIX=$TOVRIN_WINEPREFIX wineserver -k 2>/dev/null || true; }
trap stop_wine EXIT
xvfb-run -a scripts/windows/wine-run.sh wineboot --init
WINEPREFIX=$TOVRIN_WINEPREFIX wineserver -w
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
