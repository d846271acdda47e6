#!/usr/bin/env bash
# The desktop game's figures in one command: builds velorim-gui-bench and the
# game (the shipped RelWithDebInfo flags) and prints
#   - update:  one cockpit update after a tick (sync and paint), what it touches
#   - startup: the real game from its start to the first painted start screen,
#              against a bare Qt Widgets window started the same way
#   - memory:  peak resident memory of a game in flight beside the bare window's
#   - cpu:     CPU of a real-time flight with radar and star field against a
#              bare window that repaints 101 pixels 25 times a second
#   - timer:   lateness of the real-time driver's ticks
# on the offscreen platform, and cpu and timer again under Xvfb when xvfb-run
# is installed. Arguments go to the offscreen run (e.g. --seconds 20); the cpu
# and start-up figures are repeated three times unless --runs says otherwise.
# VELORIM_BENCH_BUILD picks the build folder (default build/bench-gui).
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${VELORIM_BENCH_BUILD:-build/bench-gui}"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"${VELORIM_BENCH_JOBS:-2}" --target velorim-gui-bench velorim velorim-bare-window >/dev/null

runs=(--runs 3)
for a in "$@"; do [[ $a == --runs ]] && runs=(); done
QT_QPA_PLATFORM=offscreen "$build/bin/velorim-gui-bench" "${runs[@]}" "$@"
if command -v xvfb-run >/dev/null; then
  echo "--- under Xvfb (the X server's own CPU is not counted)"
  xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb \
    "$build/bin/velorim-gui-bench" cpu "${runs[@]}" "$@"
fi
