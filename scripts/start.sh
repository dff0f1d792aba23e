#!/usr/bin/env bash
# Builds Tovrin and starts the front end from its own folder, as a
# double-click would, so that it launches the update checker beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
cd build/app
exec ./Tovrin
