#!/usr/bin/env bash
# Runs a Windows program under Wine in the build's own Wine prefix, which it makes on first use; without a
# program it only makes the prefix.
#   run_under_wine.sh WINE WINESERVER PREFIX [PROGRAM [ARGUMENT...]]
# Nothing can open a window or ask a question: Wine gets no display, and the .NET and HTML runtimes (whose
# installers would ask) and the desktop menu builder are switched off. The Windows user is "Zoë 東京", so the
# profile's paths hold letters from outside ASCII.
set -euo pipefail
wine="$1" wineserver="$2" prefix="$3"
shift 3

export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export USER="Zoë 東京" TELLURA_WINE_USER="Zoë 東京"
unset DISPLAY WAYLAND_DISPLAY

# Tests start in parallel: one at a time makes the prefix, and starts Wine's server, while the others wait.
# (Wine processes that start their server at the same moment can hang for good.) The server stays until a
# few seconds after the last Wine process of the prefix has ended.
ready="$prefix/.tellura-ready"
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ ! -f "$ready" ]; then
  rm -rf "$prefix"
  if ! "$wine" wineboot --init >"$prefix.log" 2>&1 9>&- || ! "$wineserver" -w 9>&-; then
    echo "run_under_wine.sh: cannot make the Wine prefix $prefix:" >&2
    cat "$prefix.log" >&2
    exit 1
  fi
  touch "$ready"
fi
[ $# -gt 0 ] || exit 0
"$wineserver" -p5 9>&- 2>/dev/null || true # already running: nothing to do
exec 9>&-
exec "$wine" "$@"
