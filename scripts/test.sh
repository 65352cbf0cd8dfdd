#!/usr/bin/env bash
# Sets up, builds and runs every test (release build).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release
cd "$root"
ctest --preset release -j "$(nproc)"
