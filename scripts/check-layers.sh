#!/usr/bin/env bash
# Fails when a file of engine/ or game/ includes a header of a layer it may not use: the
# include lines are the real dependency graph (everything includes from the repository root,
# so include directories alone can't tell layers apart). The libraries in CMakeLists.txt
# link in the same order. scripts/check-layers.sh [repo root]
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
cd "$root"

# What each layer may include besides itself; engine/ includes nothing of game/ or app/.
declare -A allowed=(
  [data]="engine"
  [services]="engine data"
  [shell]="engine data services"
  [dressing]="engine data services shell"
  [modes]="engine data services shell dressing"
  [gallery]="engine data services shell dressing"
  [progression]="engine data services shell dressing"
  [setup]="engine data services shell dressing modes gallery progression"
)

# Known violations still to remove, as "file -> included header", one a line.
allow_file=scripts/layers-allow.txt
declare -A waived=()
if [ -f "$allow_file" ]; then
  while IFS= read -r line; do
    [[ -z "$line" || "$line" == \#* ]] && continue
    waived["$line"]=1
  done <"$allow_file"
fi

layer_of() {  # engine/x/... -> engine ; game/<layer>/... -> <layer> ; app/... -> app
  case "$1" in
    engine/*) REPLY=engine ;;
    app/*) REPLY=app ;;
    game/*) local rest=${1#game/}; REPLY=${rest%%/*} ;;
    *) REPLY= ;;
  esac
}

failures=0
while IFS=: read -r file line text; do
  [[ "$text" =~ \"([^\"]+)\" ]] || continue
  header=${BASH_REMATCH[1]}
  layer_of "$file"; from=$REPLY
  layer_of "$header"; to=$REPLY
  [ -z "$to" ] && continue
  [ "$from" = "$to" ] && continue
  if [ "$from" = engine ]; then
    ok=0
  elif [ -z "${allowed[$from]+x}" ]; then
    echo "$file:$line: game/$from is no known layer; add it to scripts/check-layers.sh"
    failures=$((failures + 1))
    continue
  else
    ok=0
    for a in ${allowed[$from]}; do [ "$a" = "$to" ] && ok=1; done
  fi
  if [ $ok = 0 ]; then
    if [ -n "${waived["$file -> $header"]+x}" ]; then continue; fi
    echo "$file:$line: layer '$from' may not include '$header' (layer '$to')"
    failures=$((failures + 1))
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(engine|game|app)/' \
           --include='*.h' --include='*.cpp' $(ls -d engine game 2>/dev/null) /dev/null || true)

# An allowed violation that is gone must leave the list, so the list only shrinks.
for entry in "${!waived[@]}"; do
  file=${entry%% -> *}
  header=${entry#* -> }
  if ! grep -qE "#[[:space:]]*include[[:space:]]*\"$header\"" "$file" 2>/dev/null; then
    echo "$allow_file: '$entry' no longer happens; remove the line"
    failures=$((failures + 1))
  fi
done

if [ $failures -gt 0 ]; then
  echo "layer check: $failures problem(s); the layers are in docs/ARCHITECTURE.md"
  exit 1
fi
