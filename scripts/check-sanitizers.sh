#!/usr/bin/env bash
# The clang lane of ./check: the asan build (ASan + UBSan: the core, the runner, their
# tests and the fuzz targets), its tests, then fuzz/run-short.sh. ./check runs it at low
# priority beside the default build's tests, which mostly wait on X servers and timers;
# it also runs on its own. Each stage prints its time; the first failure stops it.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${VELORIM_CHECK_JOBS:-$(nproc)}"
# shellcheck source=scripts/check-lib.sh
. scripts/check-lib.sh
# What the lane cost in all, for ./check (which counts its own stages without it).
if [ -n "${VELORIM_CHECK_LANE_CPU:-}" ]; then
  trap 'own_cpu >"$VELORIM_CHECK_LANE_CPU"' EXIT
fi

stage "asan build"
ninja_build_dir asan
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
stage "asan tests"
run_ctest asan "$jobs" ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1
stage "fuzzing"
VELORIM_FUZZ_JOBS="$jobs" fuzz/run-short.sh
stage "end"
