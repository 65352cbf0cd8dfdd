#!/usr/bin/env bash
# Peak resident memory of the headless demo tour, as a new user would run it (fresh data folder):
#   scripts/measure_memory.sh [preset] [runs] [table] [limit-MiB]
# Prints one line per run: peak resident MiB and wall seconds; the game must have been built.
# With "table", also a Markdown table of the last run: the highest resident memory while each
# screenshot of the tour was being prepared (from the previous screenshot up to this one), and
# the texture pages resident then (the most at once on the way, from the game's own counters).
# With a limit, exits non-zero when any run's peak is above it (the CI check), naming the peak
# and the screenshot it came on the way to.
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
peak_screens=()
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
  declare -A named=()
  rows=()
  while kill -0 "$pid" 2>/dev/null; do
    read -r hwm rss < <(awk '/^VmHWM:/ { h = $2 } /^VmRSS:/ { r = $2 } END { print h + 0, r + 0 }' \
      "/proc/$pid/status" 2>/dev/null || echo "0 0")
    [ "$hwm" -gt "$peak" ] && peak=$hwm
    [ "$rss" -gt "$screen_peak" ] && screen_peak=$rss
    if [ -d "$work/demo" ]; then
      shots=("$work/demo"/*.png)
      count=0
      [ -e "${shots[0]}" ] && count=${#shots[@]}
      if [ "$count" -gt "$seen" ]; then
        # By name, not by place in the sorted list: a later screenshot may sort before earlier ones
        # (the Christmas run's 69-72 come after the tour's 73 and on).
        for shot in "${shots[@]}"; do
          name=$(basename "$shot" .png)
          if [ -z "${named[$name]:-}" ]; then
            named[$name]=1
            rows+=("$name $screen_peak")
          fi
        done
        seen=$count
        screen_peak=$rss
      fi
    fi
    sleep 0.01
  done
  status=0
  wait "$pid" || status=$?
  end=$(date +%s.%N)
  if [ "$status" -ne 0 ]; then
    echo "run $i: the tour failed (exit $status); the end of its log:" >&2
    tail -20 "$work/log.txt" >&2
    exit 1
  fi
  # The screenshot the peak came on the way to: the one with the highest share.
  peak_screen=unknown
  best=0
  for row in "${rows[@]}"; do
    kb=${row##* }
    if [ "$kb" -gt "$best" ]; then
      best=$kb
      peak_screen=${row% *}
    fi
  done
  awk -v kb="$peak" -v s="$start" -v e="$end" -v n="$i" -v at="$peak_screen" \
    'BEGIN { printf "run %d: peak resident %.1f MiB (on the way to %s), %.2f s wall\n", n, kb / 1024, at, e - s }'
  peaks+=("$peak")
  peak_screens+=("$peak_screen")
done
if [ -n "$table" ]; then
  echo
  # After each screenshot the game logs the pages resident and the most at once since the one
  # before.
  declare -A textures=()
  while IFS=$'\t' read -r name mib; do textures[$name]=$mib; done < <(awk '
    /Screenshot written to / { n = $0; sub(/.*\//, "", n); sub(/\.png.*/, "", n) }
    /Textures: .* at most / { m = $0; sub(/.* at most /, "", m); sub(/ MiB.*/, "", m); if (n != "") print n "\t" m; n = "" }
  ' "$work/log.txt")
  echo "| Screenshot | Highest resident MiB on the way to it | Texture pages, most MiB at once |"
  echo "|---|---|---|"
  for row in "${rows[@]}"; do
    name=${row% *}
    awk -v name="$name" -v kb="${row##* }" -v t="${textures[$name]:-?}" \
      'BEGIN { printf "| %s | %.1f | %s |\n", name, kb / 1024, t }'
  done
fi
if [ -n "$limit" ]; then
  for k in "${!peaks[@]}"; do
    if [ "${peaks[k]}" -gt $((limit * 1024)) ]; then
      awk -v kb="${peaks[k]}" -v l="$limit" -v at="${peak_screens[k]}" -v n="$((k + 1))" \
        'BEGIN { printf "memory check failed: run %d of the demo tour peaked at %.1f MiB resident, above the limit of %d MiB, on the way to the screenshot %s\n", n, kb / 1024, l, at }' >&2
      exit 1
    fi
  done
  echo "memory check passed: every run's peak is within $limit MiB"
fi
