#!/usr/bin/env bash
# The battle soak: 100 battles in a row headless in one run of the game (versus, scoring with
# likes, result, leaderboard or home), reporting the resident memory after battle 10 and after
# battle 100, its growth (at most 2 MB) and the wall time. Builds the benchmark first.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh" release bench_Battle > /dev/null
exec "$root/build/release/bench/bench_Battle" --benchmark_filter=BM_BattleSoak100 "$@"
