#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy over engine/, game/, app/ and tools/, from the compile
# commands of a configure without batches. Prints each finding once (a header's finding comes from every file
# that includes it) and the count per check; fails when there is one.
# scripts/tidy.sh [regex of paths from the root]   e.g. scripts/tidy.sh 'game/services/'
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
# A configure of its own: the release build's unity batches and precompiled headers hide the
# sources from clang-tidy (and gcc's headers are not clang's).
build=build/tidy
filter=${1:-}

tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy || true)
if [ -z "$tidy" ]; then
  echo "tidy: run-clang-tidy not found (Debian package clang-tidy)" >&2
  exit 2
fi
# The compile commands come from configuring; nothing needs to be built for them.
if [ ! -f "$build/compile_commands.json" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DCMAKE_UNITY_BUILD=OFF >/dev/null
fi

sources="^$root/(engine|game|app|tools)/"
[ -n "$filter" ] && sources="^$root/$filter"
log=$build/tidy.log
"$tidy" -p "$build" -j "${TIDY_JOBS:-4}" -quiet -header-filter="^$root/(engine|game|app|tools)/" \
  "$sources" >"$log" 2>&1 || true

if ! grep -q "clang-tidy" "$log"; then
  echo "tidy: no file of the compile commands matches '$sources'" >&2
  exit 2
fi
# Without colour codes, which run-clang-tidy adds.
sed -i -E 's/\x1b\[[0-9;]*m//g' "$log"
findings=$(grep -E '^/.*: (warning|error): .*\[[a-z0-9.,-]+\]$' "$log" | sed "s|^$root/||" | sort -u || true)
if grep -qE '^/.*: error: ' "$log" && [ -z "$findings" ]; then
  grep -E ': error: ' "$log" | head -20 >&2
  echo "tidy: clang-tidy could not read the sources (full output in $log)" >&2
  exit 2
fi
if [ -z "$findings" ]; then
  echo "tidy: no findings"
  exit 0
fi
echo "$findings"
echo
echo "per check:"
sed -E 's/.*\[([a-z0-9.,-]+)\]$/\1/' <<<"$findings" | sort | uniq -c | sort -rn
echo "tidy: $(wc -l <<<"$findings") finding(s); clang-tidy's full output is in $log"
exit 1
