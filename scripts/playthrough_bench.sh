#!/usr/bin/env bash
# The complete playthrough as a benchmark: the test suite's playthrough records the commands
# of each start of the game (release build), then the benchmarks play them again in memory,
# on the disk and through the executable. Extra arguments go to the benchmarks binary
# (`--benchmark_repetitions=5`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
source scripts/jobs.sh
cmake --build --preset release --target unit_tests benchmarks -j "$build_jobs"
scripts="$PWD/build/release/playthrough"
rm -rf "$scripts" && mkdir -p "$scripts"
STORY_PLAYTHROUGH_RECORD="$scripts" build/release/tests/unit_tests \
  --gtest_filter='CompletePlaythroughTest.*' --gtest_brief=1
STORY_PLAYTHROUGH_SCRIPTS="$scripts" build/release/bench/benchmarks \
  --benchmark_filter=CompletePlaythrough "$@"
