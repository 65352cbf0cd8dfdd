#!/usr/bin/env bash
# Crash safety: plays tests/crash/dress-up-loop.txt on one data folder and kills the game with
# SIGKILL at a random moment, TRIALS times (default 20). After every kill the preference store
# must open (--dump-prefs reads it and checks it), every save file must parse as JSON (with
# python3, when there is one), and the next start must read everything without finding a torn
# file: the old content or the new, never a mix, and nothing kept aside as damaged.
#   scripts/crash-check.sh [TRIALS] [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
trials=${1:-20}
build=${2:-$root/build/release}
game="$build/sweetduo"
script="$root/tests/crash/dress-up-loop.txt"
work="$build/crash-check"
[ -x "$game" ] || { echo "crash-check: build the game first ($game)" >&2; exit 2; }
rm -rf "$work"
mkdir -p "$work"
data="$work/data"

# A full run without a kill gives the time window the kills are spread over.
start=$(date +%s%N)
if ! "$game" --headless --data-dir "$work/timing" --script "$script" >"$work/timing.log" 2>&1; then
  echo "crash-check: the loop does not run to its end without a kill:" >&2
  grep -E "\[error\]" "$work/timing.log" >&2 || tail -5 "$work/timing.log" >&2
  exit 1
fi
span_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$span_ms" -gt 100 ] || span_ms=100
echo "crash-check: one run takes ${span_ms} ms; $trials kills within it"

check_json() {
  python3 - "$1" <<'PY'
import json, sys
with open(sys.argv[1], "rb") as f:
    json.loads(f.read().decode("utf-8"))
PY
}

printf 'wait 12\n' >"$work/start.txt"
have_python=0
if command -v python3 >/dev/null 2>&1; then have_python=1; fi
failed=0
for trial in $(seq 1 "$trials"); do
  delay_ms=$(( RANDOM % span_ms + 20 ))
  "$game" --headless --data-dir "$data" --script "$script" >"$work/run.log" 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  if ! "$game" --dump-prefs --data-dir "$data" >"$work/prefs.json" 2>"$work/prefs.err"; then
    echo "trial $trial (kill at ${delay_ms} ms): the store does not open: $(cat "$work/prefs.err")" >&2
    failed=1
  fi
  for file in "$data"/*; do
    name=$(basename "$file")
    case "$name" in
      prefs.db | prefs.db-wal | prefs.db-shm) continue ;;
    esac
    if [ "$have_python" = 1 ] && ! check_json "$file" 2>/dev/null; then
      echo "trial $trial (kill at ${delay_ms} ms): $name does not parse" >&2
      failed=1
    fi
  done
  # The game's own readers: a start that finds a torn file says so and keeps it aside.
  "$game" --headless --data-dir "$data" --script "$work/start.txt" --log "$work/start.log" \
    >/dev/null 2>&1 || { echo "trial $trial: the next start failed" >&2; failed=1; }
  if grep -E "damaged|not valid|not readable|Exception when load|kept aside" "$work/start.log" >&2 ||
     compgen -G "$data/*.corrupt-*" >/dev/null; then
    echo "trial $trial (kill at ${delay_ms} ms): the next start found damaged data" >&2
    failed=1
  fi
  rm -f "$work/start.log"
done
if [ "$failed" -eq 0 ]; then
  echo "crash-check: $trials kills, the store and every save file intact each time"
fi
exit $failed
