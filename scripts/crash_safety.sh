#!/usr/bin/env bash
# The crash-safety run: the executable killed with SIGKILL at random moments of a played road
# through the chapters, restarted on its save each time (tests/app/CrashSafetyTest.cpp; the
# test suite runs it with 40 kills).
#
#   bash scripts/crash_safety.sh [KILLS] [SEED]    # by default 200 kills, seed 1
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
kills="${1:-200}" seed="${2:-1}"
bash "$root/scripts/setup.sh"
cmake --preset debug -S "$root" >/dev/null
source "$root/scripts/jobs.sh"
cmake --build "$root/build/debug" -j "$build_jobs" --target unit_tests story_game
STORY_CRASH_KILLS="$kills" STORY_CRASH_SEED="$seed" \
  "$root/build/debug/tests/unit_tests" --gtest_filter='CrashSafetyTest.*'
