#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite; `scripts/test.sh asan` runs it under the
# address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
source scripts/jobs.sh
cmake --build --preset "$preset" -j "$build_jobs"
ctest --preset "$preset"
