#!/usr/bin/env bash
# Builds Tovrin twice (plain, and with AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs the whole test suite of each build under Xvfb; then cross-builds
# the Windows programs and runs their tests under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

run_suite() {  # <build folder> <extra cmake arguments...>
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j "$jobs"
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build
ASAN_OPTIONS=detect_leaks=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-sanitize -DTOVRIN_SANITIZE=ON

# The Windows programs, cross-built, under wine.
bash scripts/windows/test.sh
