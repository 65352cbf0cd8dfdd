#!/usr/bin/env bash
# Peak resident memory of the headless demo tour, as a new user would run it (fresh data folder):
#   scripts/measure_memory.sh [preset] [runs]
# Prints one line per run: peak resident MiB and wall seconds; the game must have been built.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:-release}
runs=${2:-3}
# GAME=path/to/sweetduo measures another build the same way (before and after a change).
game=${GAME:-"$root/build/$preset/sweetduo"}
[ -x "$game" ] || { echo "no $game; build first (scripts/build.sh $preset)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((i = 1; i <= runs; i++)); do
  rm -rf "$work/data" "$work/demo"
  start=$(date +%s.%N)
  "$game" --headless --data-dir "$work/data" --cache-dir "$work/cache" \
    --pictures-dir "$work/pictures" --demo "$work/demo" --log "$work/log.txt" >/dev/null 2>&1 &
  pid=$!
  # VmHWM is the process's own high-water mark; read it until the process is gone.
  peak=0
  while kill -0 "$pid" 2>/dev/null; do
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm
    sleep 0.01
  done
  wait "$pid"
  end=$(date +%s.%N)
  awk -v kb="$peak" -v s="$start" -v e="$end" -v n="$i" \
    'BEGIN { printf "run %d: peak resident %.1f MiB, %.2f s wall\n", n, kb / 1024, e - s }'
done
