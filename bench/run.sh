#!/usr/bin/env bash
# The core's figures in one command: builds the benchmark and the soak in
# build/bench (the shipped RelWithDebInfo flags, no Qt) and prints
#   - the core's speed for a game in flight with radar and star field
#     (game seconds per wall-clock second, median of 5 runs; target >= 20000x)
#   - the soak: one hour of game time, memory and plotted points
#   - the flight recorder over that hour: the file's size, load, replay, debrief.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELORIM_BUILD_APP=OFF >/dev/null
cmake --build "$build" -j"${VELORIM_BENCH_JOBS:-2}" --target velorim-bench-core velorim-soak-core \
  velorim-soak-record >/dev/null

csv="$("$build/bin/velorim-bench-core" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null)"
# Columns: name, iterations, real_time, cpu_time, time_unit, ..., stars, x_real_time
echo "$csv" | awk -F, '/_median"/ {
  printf "core speed: %.0fx real time (target >= 20000x); one game second in %.1f %s of wall time\n",
    $NF, $3, $5 }'

"$build/bin/velorim-soak-core"
"$build/bin/velorim-soak-record"
