#!/usr/bin/env bash
# Start-up time (until its window "Tovrin" is mapped) and peak memory of the
# front end's form alone, next to the floor: wish loading the same 23
# pictures into a 1000x847 canvas. The form is run from a copy of the build's
# app folder without the update checker, which would otherwise start, reach
# for the network and show its own boxes beside the form: a fair match for
# the floor.
#   bash bench/startup.sh [build folder] [runs]
# Runs under its own Xvfb. Not a test: prints numbers only.
set -euo pipefail
if [ -z "${TOVRIN_BENCH_DISPLAY:-}" ]; then
  TOVRIN_BENCH_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
app=$work/app
mkdir "$app"
cp -r "$build/app/Tovrin" "$build/app/assets" "$app/"

support=tests/frontend/support
g++ -std=c++20 -O2 -I"$support" bench/map_timer.cpp "$support/x_watch.cpp" -lX11 -o "$work/map_timer"

measure_once() {  # <label> <window title> <command...>: appends "ms kB" of one run to <label>
  local label=$1 title=$2 ms status; shift 2
  read -r ms status < <("$work/map_timer" "$title" /usr/bin/time -f %M -o "$work/rss" "$@")
  [ "$ms" != -1 ] || { echo "$label showed no window \"$title\" within a minute" >&2; exit 1; }
  [ "$status" = 0 ] || { echo "$label exited with $status (-1: killed, not ended by closing its window)" >&2; exit 1; }
  echo "$ms $(cat "$work/rss")" >> "$work/$label"
}

summary() {  # <label>: median ms, median peak kB
  local ms kb
  ms=$(cut -d' ' -f1 "$work/$1" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  kb=$(cut -d' ' -f2 "$work/$1" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "$ms $kb"
}

# Started from its own folder, as a double-click does.
# Alternating, so that a busy moment of the machine hits both alike.
for _ in $(seq "$runs"); do
  (cd "$app" && measure_once tovrin Tovrin ./Tovrin)
  measure_once floor floor /usr/bin/wish "$PWD/bench/floor.tcl" "$app/assets/frame0"
done
read -r t_ms t_kb < <(summary tovrin)
read -r f_ms f_kb < <(summary floor)
printf '%-8s %12s %14s\n' "" "to map (ms)" "peak RSS (kB)"
printf '%-8s %12s %14s\n' form "$t_ms" "$t_kb"
printf '%-8s %12s %14s\n' wish "$f_ms" "$f_kb"
awk -v a="$t_ms" -v b="$f_ms" -v c="$t_kb" -v d="$f_kb" \
  'BEGIN {printf "%-8s %12.2f %14.2f\n", "ratio", a / b, c / d}'
echo "(medians of $runs runs each; form: Tovrin without the update checker, until its window"
echo " \"Tovrin\" is mapped; wish: bench/floor.tcl, until its window is mapped)"
