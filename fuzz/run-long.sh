#!/usr/bin/env bash
# A long fuzzing run: fuzz/run-long.sh [SECONDS] (default 3600), two thirds on
# the core, one third on the script runner. The corpora in build/fuzz/corpus
# grow from run to run.
set -euo pipefail
cd "$(dirname "$0")/.."
exec fuzz/run-short.sh "${1:-3600}"
