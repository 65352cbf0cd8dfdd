#!/usr/bin/env bash
# The layer check against small trees: each bad include must fail naming its file and line,
# and the allowed directions must pass. tests/tools/check-layers-cases.sh <check script>
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case <name> <expect: pass|fail> <message expected or ""> <file> <include>...
run_case() {
  local name=$1 expect=$2 message=$3 file=$4
  shift 4
  local root="$work/$name"
  mkdir -p "$root/$(dirname "$file")"
  : >"$root/$file"
  for header in "$@"; do printf '#include "%s"\n' "$header" >>"$root/$file"; done
  local out rc
  out=$(bash "$check" "$root" 2>&1)
  rc=$?
  if [ "$expect" = pass ] && [ $rc -ne 0 ]; then
    echo "FAIL $name: expected to pass, got: $out"; failures=$((failures + 1))
  elif [ "$expect" = fail ] && [ $rc -eq 0 ]; then
    echo "FAIL $name: expected to fail"; failures=$((failures + 1))
  elif [ -n "$message" ] && ! grep -qF "$message" <<<"$out"; then
    echo "FAIL $name: expected '$message' in: $out"; failures=$((failures + 1))
  fi
}

run_case upward fail "game/data/Bad.h:2: layer 'data' may not include 'game/shell/popups/UIManager.h'" \
  game/data/Bad.h engine/core/Log.h game/shell/popups/UIManager.h
run_case sibling fail "game/modes/Bad.cpp:1: layer 'modes' may not include 'game/progression/SplashCoin.h'" \
  game/modes/Bad.cpp game/progression/SplashCoin.h
run_case dressing-above-shell fail "game/shell/ui/Bad.cpp:1:" game/shell/ui/Bad.cpp game/dressing/DollController.h
run_case services-above-data fail "game/data/Bad.cpp:1:" game/data/Bad.cpp game/services/QM_Data.h
run_case engine-knows-no-game fail "engine/core/Bad.cpp:1:" engine/core/Bad.cpp game/data/Configs.h
run_case unknown-layer fail "game/extra/Bad.cpp:1: game/extra is no known layer" game/extra/Bad.cpp engine/core/Log.h
run_case downward pass "" game/modes/Good.cpp game/dressing/DollController.h game/shell/popups/UIManager.h \
  game/services/QM_Data.h game/data/Configs.h engine/core/Log.h game/modes/battle/CoinSplash.h
run_case setup-sees-all pass "" game/setup/Good.cpp game/modes/Home.h game/gallery/Gallery.h \
  game/progression/SplashCoin.h

# An allowed violation passes; once it is gone, its line must leave the list.
mkdir -p "$work/allowed/scripts"
echo "game/data/Bad.h -> game/shell/timing/Kurumi.h" >"$work/allowed/scripts/layers-allow.txt"
mkdir -p "$work/allowed/game/data"
echo '#include "game/shell/timing/Kurumi.h"' >"$work/allowed/game/data/Bad.h"
bash "$check" "$work/allowed" >/dev/null || { echo "FAIL allowed: a listed include failed"; failures=$((failures + 1)); }
: >"$work/allowed/game/data/Bad.h"
out=$(bash "$check" "$work/allowed" 2>&1) && { echo "FAIL stale: a stale list entry passed"; failures=$((failures + 1)); }
grep -qF "no longer happens" <<<"$out" || { echo "FAIL stale: got $out"; failures=$((failures + 1)); }

[ $failures -eq 0 ] && echo "layer check cases: all passed"
exit $((failures > 0))
