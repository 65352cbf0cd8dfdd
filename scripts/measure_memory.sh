#!/usr/bin/env bash
# Peak resident memory of the headless demo tour, as a new user would run it (fresh data folder):
#   scripts/measure_memory.sh [preset] [runs] [table] [limit-MiB]
# Prints one line per run: peak resident MiB and wall seconds; the game must have been built.
# With "table", also a Markdown table of the last run: the highest resident memory while each
# screenshot of the tour was being prepared (from the previous screenshot up to this one).
# With a limit, exits non-zero when any run's peak is above it (the CI check).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:-release}
runs=${2:-3}
table=${3:-}
limit=${4:-}
# GAME=path/to/sweetduo measures another build the same way (before and after a change).
game=${GAME:-"$root/build/$preset/sweetduo"}
[ -x "$game" ] || { echo "no $game; build first (scripts/build.sh $preset)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
peaks=()
for ((i = 1; i <= runs; i++)); do
  rm -rf "$work/data" "$work/demo"
  start=$(date +%s.%N)
  "$game" --headless --data-dir "$work/data" --cache-dir "$work/cache" \
    --pictures-dir "$work/pictures" --demo "$work/demo" --log "$work/log.txt" >/dev/null 2>&1 &
  pid=$!
  # VmHWM is the process's own high-water mark; read it until the process is gone. VmRSS, the
  # figure now, goes to the screenshot the tour is on its way to.
  peak=0
  screen_peak=0
  seen=0
  rows=()
  while kill -0 "$pid" 2>/dev/null; do
    read -r hwm rss < <(awk '/^VmHWM:/ { h = $2 } /^VmRSS:/ { r = $2 } END { print h + 0, r + 0 }' \
      "/proc/$pid/status" 2>/dev/null || echo "0 0")
    [ "$hwm" -gt "$peak" ] && peak=$hwm
    [ "$rss" -gt "$screen_peak" ] && screen_peak=$rss
    if [ -n "$table" ] && [ -d "$work/demo" ]; then
      shots=("$work/demo"/*.png)
      count=0
      [ -e "${shots[0]}" ] && count=${#shots[@]}
      if [ "$count" -gt "$seen" ]; then
        for ((k = seen; k < count; k++)); do rows+=("$(basename "${shots[k]}" .png) $screen_peak"); done
        seen=$count
        screen_peak=$rss
      fi
    fi
    sleep 0.01
  done
  wait "$pid"
  end=$(date +%s.%N)
  awk -v kb="$peak" -v s="$start" -v e="$end" -v n="$i" \
    'BEGIN { printf "run %d: peak resident %.1f MiB, %.2f s wall\n", n, kb / 1024, e - s }'
  peaks+=("$peak")
done
if [ -n "$table" ]; then
  echo
  echo "| Screenshot | Highest resident MiB on the way to it |"
  echo "|---|---|"
  for row in "${rows[@]}"; do
    awk -v name="${row% *}" -v kb="${row##* }" 'BEGIN { printf "| %s | %.1f |\n", name, kb / 1024 }'
  done
fi
if [ -n "$limit" ]; then
  for p in "${peaks[@]}"; do
    if [ "$p" -gt $((limit * 1024)) ]; then
      awk -v kb="$p" -v l="$limit" 'BEGIN { printf "peak resident %.1f MiB is above %d MiB\n", kb / 1024, l }' >&2
      exit 1
    fi
  done
fi
