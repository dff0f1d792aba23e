#!/usr/bin/env bash
# Installs, from Debian's packages, everything needed to build, run and test
# Tovrin on Linux. Safe to run again: apt-get skips what is already there.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
sudo_=""
[ "$(id -u)" -eq 0 ] || sudo_="sudo"
$sudo_ apt-get update -q
$sudo_ apt-get install -y -q --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  tcl8.6-dev tk8.6-dev libcurl4-openssl-dev libgtest-dev \
  clang libclang-rt-14-dev \
  ca-certificates openssl python3 python3-pil \
  curl \
  xvfb xauth x11-utils xdotool imagemagick fonts-dejavu-core \
  locales time \
  xterm
# The Windows cross build and its tests under wine.
bash "$(dirname "$0")/windows/install-deps.sh"
