#!/usr/bin/env bash
# Configures and builds one preset (release by default): scripts/build.sh [preset] [targets...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:-release}
shift || true
extra=()
if [ "${CI:-}" = "true" ]; then extra+=(-DSWEET_WERROR=ON); fi
cd "$root"
cmake --preset "$preset" "${extra[@]}" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build --preset "$preset" --target "$@"
else
  cmake --build --preset "$preset"
fi
