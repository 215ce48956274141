#!/usr/bin/env bash
# Sets up, builds and plays the sample content; arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target story_game -j "$(nproc)"
exec ./build/release/app/story_game "$@"
