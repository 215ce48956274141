#!/usr/bin/env bash
# Sets up, builds and plays the sample content; arguments go to the game (try --help).
# Set-up and build output go to standard error, so a script's answers alone are on standard output.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >&2
source scripts/jobs.sh
cmake --preset release >/dev/null
cmake --build --preset release --target story_game -j "$build_jobs" >&2
exec ./build/release/app/story_game "$@"
