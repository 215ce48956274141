#!/usr/bin/env bash
# Runs one libFuzzer target (tests/fuzz/NAME.cpp, built as fuzz_NAME):
#
#   bash scripts/fuzz.sh NAME SECONDS [RUNS]   # a long run: builds the fuzz preset, keeps its
#                                              # corpus in build/fuzz/corpus/NAME, at nice 19
#   bash scripts/fuzz.sh --list                # the targets
#
# A long run stops after SECONDS or RUNS executions, whichever comes first, and prints its
# figures: executions, time, corpus size, crashes (inputs kept in build/fuzz/crashes/NAME).
# The test suite's short run is `--build DIR --check NAME SECONDS`: a scratch corpus, the
# seeds, and the output only when it fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=""
check=false
while (($#)); do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --check) check=true; shift ;;
    --list) sed -n 's/^story_fuzzer(\([a-z_]*\).*/\1/p' "$root/tests/fuzz/CMakeLists.txt"; exit 0 ;;
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) break ;;
  esac
done
if (($# < 2)); then
  echo "usage: scripts/fuzz.sh NAME SECONDS [RUNS]  (--list names the targets)" >&2
  exit 2
fi
name="$1" seconds="$2" runs="${3:--1}"

if [ -z "$build" ]; then
  build="$root/build/fuzz"
  cmake --preset fuzz -S "$root" >/dev/null
  source "$root/scripts/jobs.sh"
  cmake --build "$build" -j "$build_jobs" --target "fuzz_$name"
fi
fuzz_dir="$build/tests/fuzz"
binary="$fuzz_dir/fuzz_$name"
[ -x "$binary" ] || { echo "fuzz.sh: no target $name in $build" >&2; exit 2; }
read -r -a options < "$fuzz_dir/$name.options" || true
seeds="$fuzz_dir/seeds/$name"

if $check; then
  work="$(mktemp -d "$fuzz_dir/check-$name-XXXXXX")"
  trap 'rm -rf "$work"' EXIT
  if ! "$binary" "${options[@]}" -max_total_time="$seconds" -timeout=20 -seed=1 \
       -artifact_prefix="$work/" "$work" "$seeds" >"$work/log" 2>&1; then
    tail -n 60 "$work/log"
    exit 1
  fi
  exit 0
fi

corpus="$build/corpus/$name"
crashes="$build/crashes/$name"
mkdir -p "$corpus" "$crashes"
log="$build/corpus/$name.log"
start=$(date +%s)
status=0
nice -n 19 "$binary" "${options[@]}" -max_total_time="$seconds" -runs="$runs" -timeout=20 \
  -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "$seeds" >"$log" 2>&1 || status=$?
elapsed=$(($(date +%s) - start))
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
echo "$name: ${executions:-?} executions in ${elapsed} s, corpus $(ls "$corpus" | wc -l) inputs" \
     "($(du -sk "$corpus" | cut -f1) kB), crash inputs kept: $(ls "$crashes" | wc -l), exit $status"
[ "$status" -eq 0 ] || tail -n 40 "$log"
exit "$status"
