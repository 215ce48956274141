#!/usr/bin/env bash
# A long run of the random-play bot (tests/app/RandomPlayBot.h; the test suite plays 300 short
# runs with fixed seeds): RUNS runs of STEPS steps each, from fresh saves, seeds SEED onwards.
#
#   bash scripts/bot.sh SEED [RUNS] [STEPS]    # by default 1 run of 2000 steps
#
# A fault stops the run with the seed, the step and the steps that led to it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if (($# < 1)); then
  echo "usage: scripts/bot.sh SEED [RUNS] [STEPS]" >&2
  exit 2
fi
bash "$root/scripts/setup.sh"
cmake --preset debug -S "$root" >/dev/null
source "$root/scripts/jobs.sh"
cmake --build "$root/build/debug" -j "$build_jobs" --target unit_tests
STORY_BOT_SEED="$1" STORY_BOT_RUNS="${2:-1}" STORY_BOT_STEPS="${3:-2000}" \
  "$root/build/debug/tests/unit_tests" --gtest_filter='SeedBlocks/RandomPlayTest.*/0'
