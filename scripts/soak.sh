#!/usr/bin/env bash
# Soak: the resident memory of the headless game over a long play and a long idle.
#   scripts/soak.sh [TAPS] [BUILD_DIR]     (TAPS 10000 by default)
# 1. taps: TAPS taps on the dress-up screen (tabs, items, mix, swap; home and back every 20
#    rounds), about 0.36 s of game time each;
# 2. idle: the home screen left alone from 23:50 to 01:50, across midnight.
# Resident memory is sampled every 0.1 s of real time. The check: after the first minute of
# game time memory grows by at most 2 MB (the run fails otherwise). Figures for
# docs/PERFORMANCE.md are printed at the end.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
taps=${1:-10000}
build=${2:-$root/build/release}
game="$build/sweetduo"
work="$build/soak"
[ -x "$game" ] || { echo "soak: build the game first ($game)" >&2; exit 2; }
rm -rf "$work"
mkdir -p "$work"

# The tap script: rounds of 16 taps with short waits.
{
  echo "wait 12"
  echo "tap OnClickDressUp"
  echo "wait 3"
  # The moment one minute of game time has passed, for the sampler.
  echo "wait 45"
  echo "list-buttons $work/taps.mark"
  n=0
  round=0
  while [ "$n" -lt "$taps" ]; do
    echo "tap FRONT_HAIR"; echo "wait 0.3"
    for item in 01 02 03 06 07 08 09 10 11 12 13; do
      echo "tap GirlFrontHair$item"
      echo "wait 0.3"
    done
    echo "tap FRONT_HAIR"; echo "wait 0.3"
    echo "tap OnClickUseMix"; echo "wait 0.4"
    echo "tap OnClickSwap"; echo "wait 0.4"
    echo "tap OnClickSwap"; echo "wait 0.4"
    n=$((n + 16))
    round=$((round + 1))
    if [ $((round % 20)) -eq 0 ]; then
      echo "tap OnClickBackHomeDressUp"; echo "wait 1"
      echo "tap OnClickYes"; echo "wait 3"
      echo "tap OnClickDressUp"; echo "wait 3"
      n=$((n + 3))
    fi
  done
} >"$work/taps.txt"
printf 'wait 60\nlist-buttons %s\nwait 3540\nwait 3600\n' "$work/idle.mark" >"$work/idle.txt"

# Runs the game on a script, sampling its resident memory; prints "seconds kB" lines.
sample() {
  local name=$1
  shift
  "$game" --headless --data-dir "$work/data-$name" "$@" >"$work/$name.log" 2>&1 &
  local pid=$! start
  start=$(date +%s%N)
  while kill -0 "$pid" 2>/dev/null; do
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    # The third column: 1 once the first minute of game time is over.
    [ -n "$rss" ] && echo "$(( ($(date +%s%N) - start) / 1000000 )) $rss $([ -e "$work/$name.mark" ] && echo 1 || echo 0)"
    sleep 0.1
  done >"$work/$name.rss"
  if ! wait "$pid"; then
    echo "soak: the $name run failed:" >&2
    tail -n 5 "$work/$name.log" >&2
    return 1
  fi
}

report() {
  local name=$1
  # The samples once the first minute of game time is over (start-up, content and the first
  # screens are done by then), the last one (the exit) left out.
  awk -v name="$name" '
    { t[NR] = $1; r[NR] = $2; m[NR] = $3 }
    END {
      first = r[1]; base = -1; peak = 0; top = 0
      for (i = 1; i < NR; i++) {
        if (r[i] > top) top = r[i]
        if (m[i] == 1) {
          if (base < 0) base = r[i]
          if (r[i] > peak) peak = r[i]
        }
      }
      if (base < 0) { printf "%s: the first minute never ended\n", name; exit 1 }
      printf "%s: %d samples over %.1f s real; RSS after the first minute of game time %.1f MB, highest after it %.1f MB (%.1f MB at most before); growth after the first minute %.2f MB\n",
             name, NR, t[NR] / 1000, base / 1024, peak / 1024, top / 1024, (peak - base) / 1024
      exit (peak - base > 2048) ? 1 : 0
    }' "$work/$name.rss"
}

game_seconds=$(awk '/^wait/ {s += $2} END {print int(s)}' "$work/taps.txt")
echo "soak: $taps taps over ${game_seconds} s of game time, then 2 h idle across midnight"
sample taps --script "$work/taps.txt"
sample idle --now 2026-12-24T23:50:00 --script "$work/idle.txt"
failed=0
report taps || failed=1
report idle || failed=1
exit $failed
