#!/usr/bin/env bash
# A long fuzzing run: fuzz/run-long.sh [SECONDS] (default 3600), two thirds on
# the core, one third on the script runner, a sixth more on the recording's
# loader, from the kept corpora in fuzz/corpus. New inputs collect in
# build/fuzz/corpus; to keep them, merge them into the kept corpus (libFuzzer
# keeps only inputs that add coverage):
#   build/asan/bin/velorim-fuzz-core -merge=1 fuzz/corpus/core build/fuzz/corpus/core
#   build/asan/bin/velorim-fuzz-script -merge=1 fuzz/corpus/script build/fuzz/corpus/script
#   build/asan/bin/velorim-fuzz-record -merge=1 fuzz/corpus/record build/fuzz/corpus/record
set -euo pipefail
cd "$(dirname "$0")/.."
exec fuzz/run-short.sh "${1:-3600}"
