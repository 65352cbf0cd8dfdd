#!/usr/bin/env bash
# Sets up, builds and runs the game: a window when a display is available, else the headless
# demo, which writes its screenshots to a folder it prints.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release sweetduo
game="$root/build/release/sweetduo"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  exec "$game"
elif [ $# -gt 0 ]; then
  exec "$game" "$@"
else
  out="$root/build/demo"
  mkdir -p "$out"
  "$game" --headless --demo "$out"
fi
