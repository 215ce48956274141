#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite; `scripts/test.sh asan` runs it under the
# address and undefined-behaviour sanitizers, built with clang (the default build uses g++, so
# both compilers are checked). In CI (CI set) warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
bash scripts/setup.sh
cmake --preset "$preset" ${CI:+-DSTORY_WERROR=ON} >/dev/null
source scripts/jobs.sh
cmake --build --preset "$preset" -j "$build_jobs"
ctest --preset "$preset"
