#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine: quietly, without the
# Mono and Gecko installers, without the debugger (a crash ends the program
# instead of waiting in it), in the wine prefix of the test run.
set -euo pipefail
export WINEPREFIX=${TOVRIN_WINEPREFIX:-$HOME/.cache/tovrin-windows/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe=d'
exec wine "$@"
