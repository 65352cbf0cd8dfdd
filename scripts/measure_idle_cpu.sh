#!/usr/bin/env bash
# CPU of the game left alone in a real window (under Xvfb), as a share of one core:
#   scripts/measure_idle_cpu.sh [preset] [runs]
# Per run: the loading screen (from 1 s to 6 s after the start) and the home screen with nothing
# touched (from 14 s to 24 s), read from the process's own /proc/PID/stat (user + system time);
# then, in a second start, the settings popup opened on home by a script and left open (from
# 16 s to 26 s).
# Needs xvfb-run (package xvfb); the game must have been built.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:-release}
runs=${2:-1}
# GAME=path/to/sweetduo measures another build the same way (before and after a change).
game=${GAME:-"$root/build/$preset/sweetduo"}
[ -x "$game" ] || { echo "no $game; build first (scripts/build.sh $preset)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
ticks=$(getconf CLK_TCK)

# User plus system clock ticks of the process so far.
cpu_ticks() {
  # Fields after the command name, which is in parentheses and may hold spaces.
  sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

share() {
  awk -v a="$1" -v b="$2" -v t="$ticks" -v s="$3" 'BEGIN { printf "%.1f %%", 100 * (b - a) / t / s }'
}

# Starts the game in a window with the given extra arguments; sets pid and wrapper.
start_game() {
  rm -rf "$work/data" "$work/cache"
  xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
    'w=$1; shift; exec "$0" --data-dir "$w/data" --cache-dir "$w/cache" --pictures-dir "$w/pictures" --log "$w/log.txt" --offline --windowed "$@"' \
    "$game" "$work" "$@" >/dev/null 2>&1 &
  wrapper=$!
  # The game runs under the wrapper, found by its own data folder.
  for _ in $(seq 100); do
    pid=$(pgrep -n -f -- "--data-dir $work/data" || true)
    [ -n "$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "$(basename "$game" | cut -c1-15)" ] && break
    pid=
    sleep 0.1
  done
  [ -n "$pid" ] || { echo "the game did not start" >&2; exit 1; }
}

stop_game() {
  kill "$pid"
  wait "$wrapper" 2>/dev/null || true
  pid=
}

# Home after the loading screen, then the settings popup, left open.
printf 'wait 12\ntap OnClickBtnSetting\nwait 600\n' >"$work/popup.txt"

for ((i = 1; i <= runs; i++)); do
  start_game
  sleep 1
  a=$(cpu_ticks "$pid")
  sleep 5
  b=$(cpu_ticks "$pid")
  sleep 8
  c=$(cpu_ticks "$pid")
  sleep 10
  d=$(cpu_ticks "$pid")
  stop_game
  start_game --script "$work/popup.txt"
  sleep 16
  e=$(cpu_ticks "$pid")
  sleep 10
  f=$(cpu_ticks "$pid")
  stop_game
  echo "run $i: loading screen $(share "$a" "$b" 5) of a core, idle home $(share "$c" "$d" 10)," \
    "settings popup open $(share "$e" "$f" 10)"
done
