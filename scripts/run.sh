#!/usr/bin/env bash
# Sets up, builds and runs the game: a window on the player's own folders when a display is
# available, else the headless demo in fresh temporary folders (it never touches the player's
# data), which writes its screenshots to a folder it prints.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release sweetduo
game="$root/build/release/sweetduo"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  # The game's first log line names its data, cache and pictures folders.
  exec "$game"
elif [ $# -gt 0 ]; then
  exec "$game" "$@"
else
  out="$root/build/demo"
  mkdir -p "$out"
  echo "run.sh: no display; playing the demo headless, screenshots to $out"
  "$game" --headless --demo "$out"
fi
