#!/usr/bin/env bash
# Installs, from Debian's packages (after scripts/install-deps.sh has updated
# the package lists), what the Windows cross build and its tests
# under wine need on top of the Linux set: the mingw-w64 compiler, the tools
# to fetch and unpack Debian's source packages, wine, PIL for the programs'
# icon, zip for the release, and the locale that gives wine the Chinese ANSI
# code page 936.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
sudo_=""
[ "$(id -u)" -eq 0 ] || sudo_="sudo"
$sudo_ apt-get install -y -q --no-install-recommends \
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
  dpkg-dev xz-utils patch make \
  googletest \
  wine wine64 \
  locales zip unzip \
  python3 python3-pil
# wine takes its ANSI code page from the locale; generate the two the tests use.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
  $sudo_ sed -i -e 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' -e 's/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  $sudo_ locale-gen
fi
