#!/usr/bin/env bash
# Fails when a file of engine/ or game/ uses a layer it may not use: the include lines are the
# real dependency graph (everything includes from the repository root, so include directories
# alone can't tell layers apart), and a class of a higher layer declared by hand (`class X;`,
# `struct X*`) is a dependency the includes don't show. The libraries in CMakeLists.txt link in
# the same order. scripts/check-layers.sh [repo root]
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
cd "$root"

# What each layer may use besides itself; engine/ uses nothing of game/ or app/.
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

# Every C and C++ source and header kind, so a file named otherwise is never skipped unseen.
sources=()
for ext in h hh hpp hxx h++ inc inl ipp tpp tcc ixx cppm c cc cpp cxx c++ m mm; do
  sources+=(--include="*.$ext")
done
checked=$(ls -d engine game 2>/dev/null || true)
named=$(ls -d engine game app 2>/dev/null || true)

# Known violations still to remove, one a line: "file -> header" or "file -> class Name",
# then "# " and why it is still there.
allow_file=scripts/layers-allow.txt
declare -A waived=() used=()
failures=0
if [ -f "$allow_file" ]; then
  n=0
  while IFS= read -r line || [ -n "$line" ]; do
    n=$((n + 1))
    [[ -z "${line//[[:space:]]/}" || "$line" =~ ^[[:space:]]*# ]] && continue
    if [[ ! "$line" =~ ^(.+[^[:space:]])[[:space:]]+#[[:space:]]*[^[:space:]] ]]; then
      echo "$allow_file:$n: '$line' gives no reason; write it after ' # '"
      failures=$((failures + 1))
      continue
    fi
    waived["${BASH_REMATCH[1]}"]=1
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

normalize() {  # a/b/../c/./d -> a/c/d ; REPLY is empty when the path leaves the root
  local -a parts=() out=()
  IFS=/ read -ra parts <<<"$1"
  local p
  for p in "${parts[@]}"; do
    case "$p" in
      '' | .) ;;
      ..) if [ ${#out[@]} -eq 0 ]; then REPLY=; return; fi; unset 'out[-1]' ;;
      *) out+=("$p") ;;
    esac
  done
  local IFS=/
  REPLY="${out[*]}"
}

# may_use FROM TO: 0 when layer FROM may use layer TO.
may_use() {
  [ "$1" = "$2" ] && return 0
  [ "$1" = engine ] && return 1
  local a
  for a in ${allowed[$1]}; do [ "$a" = "$2" ] && return 0; done
  return 1
}

# report FILE LINE FROM TO KEY MESSAGE: a violation, unless the allow list holds KEY.
report() {
  if [ -n "${waived["$1 -> $5"]+x}" ]; then
    used["$1 -> $5"]=1
    return
  fi
  echo "$1:$2: $6"
  failures=$((failures + 1))
}

declare -A unknown=()
known_layer() {  # FILE LINE FROM: 1 (and one message per file) when FROM is no layer of the table
  [ "$3" = engine ] || [ -n "${allowed[$3]+x}" ] && return 0
  if [ -z "${unknown[$1]+x}" ]; then
    unknown[$1]=1
    echo "$1:$2: game/$3 is no known layer; add it to scripts/check-layers.sh"
    failures=$((failures + 1))
  fi
  return 1
}

# Includes: "game/...", <game/...> and paths relative to the including file ("../shell/X.h").
include_re='include[[:space:]]*(["<])([^">]+)[">]'
while IFS=: read -r file line text; do
  [[ "$text" =~ $include_re ]] || continue
  kind=${BASH_REMATCH[1]}
  written=${BASH_REMATCH[2]}
  header=$written
  if [ "$kind" = '"' ]; then
    # A quoted include is looked up beside the including file first, then from the root.
    dir=${file%/*}
    if [[ "$written" == ./* || "$written" == ../* || -e "$dir/$written" ]]; then
      normalize "$dir/$written"
      header=$REPLY
    fi
  fi
  layer_of "$file"; from=$REPLY
  layer_of "$header"; to=$REPLY
  [ -z "$to" ] && continue
  known_layer "$file" "$line" "$from" || continue
  may_use "$from" "$to" && continue
  shown="'$header'"
  [ "$header" != "$written" ] && shown="'$written' ($header)"
  report "$file" "$line" "$from" "$to" "$header" "layer '$from' may not include $shown (layer '$to')"
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "${sources[@]}" \
           $checked /dev/null || true)

# Declarations: which layers define each class or struct (with a body or a base list) ...
declare -A defined_in=()
definition_re='(^|[^[:alnum:]_])(class|struct)[[:space:]]+([A-Za-z_][[:alnum:]_]*)[[:space:]]*(final[[:space:]]*)?(\{|:([^:]|$))(.*)'
while IFS=: read -r file line text; do
  text=${text%%//*}
  while [[ "$text" =~ $definition_re ]]; do
    name=${BASH_REMATCH[3]}
    text=${BASH_REMATCH[7]}
    layer_of "$file"
    [[ " ${defined_in[$name]:-} " == *" $REPLY "* ]] || defined_in[$name]="${defined_in[$name]:-} $REPLY"
  done
done < <(grep -rnE '(class|struct)[[:space:]]+[A-Za-z_][[:alnum:]_]*[[:space:]]*(final[[:space:]]*)?(\{|:([^:]|$))' \
           "${sources[@]}" $named /dev/null || true)

# ... and every name a file declares by hand or names as `class X*`: fine when its own layer
# or one it may use defines that name, a violation when only layers it may not use do.
declaration_re='(^|[^[:alnum:]_])(enum[[:space:]]+)?(class|struct)[[:space:]]+([A-Za-z_][[:alnum:]_]*)[[:space:]]*[;*&](.*)'
while IFS=: read -r file line text; do
  text=${text%%//*}
  layer_of "$file"; from=$REPLY
  while [[ "$text" =~ $declaration_re ]]; do
    name=${BASH_REMATCH[4]}
    enum=${BASH_REMATCH[2]}
    text=${BASH_REMATCH[5]}
    [ -n "$enum" ] && continue
    layers=${defined_in[$name]:-}
    [ -z "$layers" ] && continue
    known_layer "$file" "$line" "$from" || continue
    ok=0 owners=
    for to in $layers; do
      if may_use "$from" "$to"; then ok=1; else owners+="${owners:+, }$to"; fi
    done
    [ $ok = 1 ] && continue
    report "$file" "$line" "$from" "$owners" "class $name" \
      "layer '$from' may not name '$name' of layer '$owners' (a declaration by hand)"
  done
done < <(grep -rnE '(class|struct)[[:space:]]+[A-Za-z_][[:alnum:]_]*[[:space:]]*[;*&]' \
           "${sources[@]}" $checked /dev/null || true)

# An allowed violation that is gone must leave the list, so the list only shrinks.
for entry in "${!waived[@]}"; do
  if [ -z "${used[$entry]+x}" ]; then
    echo "$allow_file: '$entry' no longer happens; remove the line"
    failures=$((failures + 1))
  fi
done

if [ $failures -gt 0 ]; then
  echo "layer check: $failures problem(s); the layers are in docs/ARCHITECTURE.md"
  exit 1
fi
