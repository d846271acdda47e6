#!/bin/sh
# check-page.sh PAGE: the manual page renders with man, with no warning from groff,
# and has its NAME section (NOME in Portuguese).
set -eu
page="$1"
errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT
text="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$errors")"
if [ -s "$errors" ]; then
  echo "$page: man warns:" >&2
  cat "$errors" >&2
  exit 1
fi
case "$text" in
  *NAME*|*NOME*) ;;
  *) echo "$page: no NAME (NOME) section in what man shows" >&2; exit 1 ;;
esac
echo "$page renders"
