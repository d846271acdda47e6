#!/usr/bin/env bash
# A short fuzzing run for the test command: builds the fuzz targets in the
# clang sanitizer build (the asan preset, build/asan; ./check has built it) and
# runs them side by side, each for a share of VELORIM_FUZZ_SECONDS (default 60; the
# recording's loader a sixth more), starting from the corpora kept in fuzz/corpus (new
# inputs go to build/fuzz/corpus). Fails on the first crash or broken invariant, and
# when clang is not installed (scripts/setup.sh installs it). Before fuzzing it checks the replay recipe:
# the scenario VELORIM_FUZZ_SCRIPT=1 prints for a core input comes out once
# and runs in velorim-sim.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-${VELORIM_FUZZ_SECONDS:-60}}"
# The programs come from the sanitizer build; seeds, corpora, crashes and logs go here.
bin=build/asan/bin
out=build/fuzz

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found: the fuzz run needs clang (Debian packages clang and libclang-rt-14-dev)" >&2
  exit 1
fi

cmake --preset asan >/dev/null
cmake --build --preset asan -j"${VELORIM_FUZZ_JOBS:-$(nproc)}" \
  --target velorim-fuzz-core velorim-fuzz-script velorim-fuzz-record velorim-fuzz-seeds \
  velorim-fuzz-record-seeds velorim-sim >/dev/null
mkdir -p "$out"

# Seeds: the scenario files and a few games of our own, as player input
# and (the scenarios) as scripts.
"$bin/velorim-fuzz-seeds" "$out/seeds/core" tests/scenarios/*.scn fuzz/seeds/*.scn
# Real recordings of a few short games, for the recording's loader.
"$bin/velorim-fuzz-record-seeds" "$out/seeds/record"
mkdir -p "$out/corpus/core" "$out/corpus/script" "$out/corpus/record" "$out/crashes" \
  "$out/replay"

# The replay recipe, on the scenarios' own inputs: one scenario per input
# (libFuzzer's second, leak-hunting run of an input stays silent), the same
# as a run that never repeats it, and one velorim-sim runs to the end.
replayed=0
for input in $(ls "$out"/seeds/core/*.bin | head -n 8); do
  name="$(basename "$input" .bin)"
  VELORIM_FUZZ_SCRIPT=1 "$bin/velorim-fuzz-core" "$input" >"$out/replay/$name.scn" 2>/dev/null
  VELORIM_FUZZ_SCRIPT=1 "$bin/velorim-fuzz-core" -detect_leaks=0 "$input" \
    >"$out/replay/$name.once" 2>/dev/null
  if ! cmp -s "$out/replay/$name.scn" "$out/replay/$name.once"; then
    echo "fuzz: VELORIM_FUZZ_SCRIPT=1 printed $name's scenario more than once ($out/replay/)"
    exit 1
  fi
  if ! "$bin/velorim-sim" "$out/replay/$name.scn" >/dev/null; then
    echo "fuzz: the scenario printed for $name does not replay: $out/replay/$name.scn"
    exit 1
  fi
  replayed=$((replayed + 1))
done
echo "fuzz: $replayed printed scenarios replay in velorim-sim"

run() {  # NAME SECONDS MAX_LEN RSS_LIMIT_MB DIRS-AND-OPTIONS...
  local name="$1" time="$2" max_len="$3" rss_mb="$4"
  shift 4
  echo "fuzz: velorim-fuzz-$name for ${time}s"
  if ! "$bin/velorim-fuzz-$name" -max_total_time="$time" -timeout=20 -rss_limit_mb="$rss_mb" \
    -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$out/crashes/$name-" "$@" \
    >"$out/$name.log" 2>&1; then
    tail -n 60 "$out/$name.log"
    echo "fuzz: velorim-fuzz-$name failed; the input is in $out/crashes/ (see $out/$name.log)."
    echo "fuzz: replay it with $bin/velorim-fuzz-$name FILE" \
      "(VELORIM_FUZZ_SCRIPT=1 prints the core input as a scenario)."
    exit 1
  fi
  grep -E "^(stat::number_of_executed_units|#[0-9]+ +DONE)" "$out/$name.log" | sed "s/^/fuzz:   $name: /"
}

# The three fuzzers side by side, each one process: on two cores or more they take the
# time of the longest rather than of all three.
core_time=$((seconds * 2 / 3))
pids=()
run core "$core_time" 4096 2048 "$out/corpus/core" fuzz/corpus/core "$out/seeds/core" &
pids+=($!)
run script "$((seconds - core_time))" 4096 2048 -dict=fuzz/script.dict "$out/corpus/script" \
  fuzz/corpus/script tests/scenarios &
pids+=($!)
# The recording's loader runs thousands of inputs a second: a sixth more
# time is plenty. Recordings are longer than scripts (a short game: 6 KiB).
# A recording of 64 KiB, replayed and charted, needs a few MiB: no single
# allocation of 64 MiB and no more than 512 MiB in all (the sanitizers' share
# included), or the run stops with the input that took it.
run record "$(((seconds + 5) / 6))" 65536 512 -malloc_limit_mb=64 "$out/corpus/record" \
  fuzz/corpus/record "$out/seeds/record" &
pids+=($!)
failed=0
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
[ "$failed" = 0 ] || exit 1
echo "fuzz: no crash, no broken invariant"
