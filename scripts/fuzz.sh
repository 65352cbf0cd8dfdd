#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer, the "fuzz" preset) and runs each one: first a
# replay of its corpus, then SECONDS of fuzzing (0: the replay only).
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 600 SaveFiles
# Seeds are fuzz/corpus/<Target>; what a run finds goes to build/fuzz/corpus-found/<Target>
# (never committed) and a crashing input to build/fuzz/artifacts/<Target>/. A crash found here
# becomes a case of the normal test suite.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
"$root/scripts/build.sh" fuzz fuzzers >/dev/null
bin="$root/build/fuzz/fuzz"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/fuzz/*Fuzz.cpp; do
    name=$(basename "$f" .cpp)
    targets+=("${name%Fuzz}")
  done
fi
# The game worlds of the fuzzers make their folders under TMPDIR: memory is faster than disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=suppressions="$root/.ci/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failed=0
for target in "${targets[@]}"; do
  exe="$bin/fuzz_$target"
  seeds="$root/fuzz/corpus/$target"
  found="$root/build/fuzz/corpus-found/$target"
  artifacts="$root/build/fuzz/artifacts/$target"
  if [ ! -x "$exe" ] || [ ! -d "$seeds" ]; then
    echo "fuzz: no target or no seeds for $target" >&2
    failed=1
    continue
  fi
  mkdir -p "$found" "$artifacts"
  common=(-timeout=20 -rss_limit_mb=2048 -max_len=65536 -artifact_prefix="$artifacts/")
  echo "== $target: replay of $(ls "$seeds" | wc -l) seeds and $(ls "$found" | wc -l) found inputs"
  if ! "$exe" "${common[@]}" -runs=0 "$seeds" "$found" >"$artifacts/replay.log" 2>&1; then
    echo "fuzz: $target fails on its corpus; see $artifacts/replay.log" >&2
    tail -n 30 "$artifacts/replay.log" >&2
    failed=1
    continue
  fi
  if [ "$seconds" -gt 0 ]; then
    echo "== $target: ${seconds}s of fuzzing"
    if ! "$exe" "${common[@]}" -max_total_time="$seconds" -print_final_stats=1 "$found" "$seeds" \
        >"$artifacts/fuzz.log" 2>&1; then
      echo "fuzz: $target found a failing input in $artifacts; see $artifacts/fuzz.log" >&2
      tail -n 40 "$artifacts/fuzz.log" >&2
      failed=1
      continue
    fi
    grep -E "stat::number_of_executed_units|cov:" "$artifacts/fuzz.log" | tail -n 2 || true
  fi
done
exit $failed
