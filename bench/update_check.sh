#!/usr/bin/env bash
# Times the update checker's whole pass (equal versions, so nothing is shown)
# against a local HTTPS server, side by side with curl fetching the same page
# with the same CA file; prints both medians and their ratio.
#   bash bench/update_check.sh [build folder] [runs]
# Uses the checker copy that the tests build (version page on
# https://localhost:47613/tovrin/), so the build folder must have the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-50}
port=47613
checker_built=$build/tests/updater/test_program/TovrinUpdatingSystem
[ -x "$checker_built" ] || { echo "build $checker_built first (cmake --build $build)" >&2; exit 1; }

work=$(mktemp -d /tmp/tovrin-bench-XXXXXX)
server_pid=""
cleanup() { [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

mkdir -p "$work/pki" "$work/routes" "$work/install"
bash tests/support/make_test_pki.sh "$work/pki"
printf '200 OK\nContent-Type: text/html; charset=utf-8\n\n<html><head><meta name="current-version" content="1.1"></head><body>Tovrin</body></html>\n' \
  > "$work/routes/~tovrin~"
cp "$checker_built" "$work/install/TovrinUpdatingSystem"
cp "$work/pki/ca.pem" "$work/install/cacert.pem"
printf '1.1' > "$work/install/version.txt"

python=$(command -v /usr/bin/python3 || command -v python3)
"$python" tests/support/https_server.py --cert "$work/pki/localhost.pem" --key "$work/pki/localhost.key" \
  --routes "$work/routes" --port "$port" > "$work/port" &
server_pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done

# Runs both commands $runs times, taking turns so that a change in the
# machine's load hits both alike; writes microseconds to two files.
time_runs() {
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N); run_checker > /dev/null; end=$(date +%s%N)
    echo $(( (end - start) / 1000 )) >> "$work/checker.times"
    start=$(date +%s%N); run_curl > /dev/null; end=$(date +%s%N)
    echo $(( (end - start) / 1000 )) >> "$work/curl.times"
  done
}
median() { sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'; }

run_checker() { (cd "$work/install" && DISPLAY= ./TovrinUpdatingSystem); }
run_curl() { curl -sS --cacert "$work/install/cacert.pem" "https://localhost:$port/tovrin/"; }

# Warm both up once, and make sure the checker really ends normally.
run_checker || { echo "the checker failed" >&2; exit 1; }
run_curl > /dev/null

time_runs
checker_ms=$(median < "$work/checker.times")
curl_ms=$(median < "$work/curl.times")
echo "runs:    $runs"
echo "checker: ${checker_ms} ms (median)"
echo "curl:    ${curl_ms} ms (median)"
awk -v a="$checker_ms" -v b="$curl_ms" 'BEGIN { printf "ratio:   %.2f\n", a / b }'
