#!/usr/bin/env bash
# Fails, listing them, when tracked C++ sources differ from what clang-format-14 makes of
# them with the repository's .clang-format. Fix with:
#   git ls-files '*.cpp' '*.h' | xargs clang-format-14 -i
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
if ! command -v "$format" >/dev/null 2>&1; then
  echo "format: $format not found (Debian package clang-format-14; scripts/setup.sh installs it)" >&2
  exit 1
fi
# One run over every file: --dry-run names each place that would change.
report="$(git ls-files -z '*.cpp' '*.h' |
  xargs -0 "$format" --style=file --dry-run --ferror-limit=1 2>&1)" || {
  echo "format: $format failed:" >&2
  echo "$report" >&2
  exit 1
}
differ="$(grep -oE '^[^:]+:[0-9]+:[0-9]+: (warning|error): code should be clang-formatted' \
  <<<"$report" | cut -d: -f1 | sort -u)" || true
if [ -n "$differ" ]; then
  echo "format: $(wc -l <<<"$differ") file(s) differ from $format:" >&2
  sed 's/^/  /' <<<"$differ" >&2
  echo "format: fix with: git ls-files '*.cpp' '*.h' | xargs $format -i" >&2
  exit 1
fi
echo "format: $(git ls-files '*.cpp' '*.h' | wc -l) C++ files as $format makes them"
