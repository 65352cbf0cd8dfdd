#!/usr/bin/env bash
# Builds the thread-sanitizer preset and runs the tests of code that runs threads: the remote
# fetch worker and its loopback server, the start-up chain, texture page loads, the mixer's
# thread and the save files. Not part of .ci/run (a build of its own).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The system libraries' own locks are invisible to the sanitizer; see the file.
export TSAN_OPTIONS="suppressions=$root/.ci/tsan.supp ${TSAN_OPTIONS:-}"
"$root/scripts/build.sh" tsan engine_tests game_tests
cd "$root"
ctest --preset tsan -j "$(nproc)" -E '^Fuzz\.' \
  -R 'RemoteConfig|RemoteStartup|StartupChain|StartToHome|Audio|SaveFile|TexturePage|PageCache|Routines|Salvage'
