#!/usr/bin/env bash
# Configures and builds one preset (release by default): scripts/build.sh [preset] [targets...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:-release}
shift || true
# Warnings are errors when asked (SWEET_WERROR=ON, as .ci/run does) or on CI; always passed, so
# a build folder never keeps the choice of an earlier run.
werror=${SWEET_WERROR:-OFF}
if [ "${CI:-}" = "true" ]; then werror=ON; fi
extra=(-DSWEET_WERROR="$werror")
# A shared compiler cache: rebuilds after a branch switch or in a second checkout reuse
# every unchanged object (paths are hashed relative to the checkout).
if command -v ccache >/dev/null 2>&1; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
cd "$root"
cmake --preset "$preset" "${extra[@]}" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build --preset "$preset" --target "$@"
else
  cmake --build --preset "$preset"
fi
