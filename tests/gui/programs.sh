#!/usr/bin/env bash
# programs.sh VELORIM VELORIM_SIM VERSION: the two programs' command lines, as a
# player or a script meets them, on a machine without a display.
#   --help and --version answer and exit 0; an unknown option is one line on
#   standard error and exit 2; Qt's -platform reaches the toolkit; a recording's
#   name is printed escaped, on one line.
set -uo pipefail
velorim="$1" sim="$2" version="$3"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# No display of any kind, no display platform chosen by the environment.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

# expect STATUS FIRST-LINE-OF-STDOUT STDERR-LINES -- COMMAND...
expect() {
  local status="$1" first="$2" errlines="$3"
  shift 4
  local out err got
  out="$(mktemp)" err="$(mktemp)"
  headless "$@" >"$out" 2>"$err"
  got=$?
  [ "$got" -eq "$status" ] || fail "$*: exit status $got, not $status"
  if [ -n "$first" ] && [ "$(head -n 1 "$out")" != "$first" ]; then
    fail "$*: first line '$(head -n 1 "$out")', not '$first'"
  fi
  [ "$(wc -l <"$err")" -eq "$errlines" ] || fail "$*: standard error: $(cat "$err")"
  rm -f "$out" "$err"
}

# The game speaks English here, from the build's catalogue: LANGUAGE comes first.
export LANGUAGE=en
expect 0 "velorim $version" 0 -- "$velorim" --version
expect 0 "Usage: velorim [OPTION]... [QT-OPTION]..." 0 -- "$velorim" --help
expect 0 "Usage: velorim [OPTION]... [QT-OPTION]..." 0 -- "$velorim" -h
expect 2 "" 1 -- "$velorim" --frobnicate
expect 2 "" 1 -- "$velorim" -platform
expect 2 "" 1 -- "$velorim" saved-game
[ "$(headless "$velorim" --frobnicate 2>&1)" = \
  "velorim: unknown option '--frobnicate' (see 'velorim --help')" ] || fail "velorim: error line"
expect 2 "" 1 -- "$velorim" --replay a.vlr --replay b.vlr
# Without a language that has a catalogue the game speaks Portuguese; --language
# overrides the desktop; an unknown one is one line naming the languages there are.
[ "$(LANGUAGE='' LC_ALL=C "$velorim" --help | head -n 1)" = \
  "Uso: velorim [OPÇÃO]... [OPÇÃO-QT]..." ] || fail "velorim --help under LC_ALL=C"
[ "$(LANGUAGE='' LC_ALL=C "$velorim" --language en --help | head -n 1)" = \
  "Usage: velorim [OPTION]... [QT-OPTION]..." ] || fail "velorim --language en --help"
LANGUAGE='' LC_ALL=C "$velorim" --help | grep -qx "Idioma: pt_BR (LC_ALL); há: en, pt_BR." ||
  fail "velorim --help does not say the language chosen"
expect 2 "" 1 -- "$velorim" --language xx
[ "$(headless "$velorim" --language xx 2>&1)" = \
  "velorim: unknown language 'xx' (there are: en, pt_BR) (see 'velorim --help')" ] ||
  fail "velorim --language xx: error line"

expect 0 "velorim-sim $version" 0 -- "$sim" --version
expect 0 "Usage: velorim-sim [--seed N] [--decimal C] FILE..." 0 -- "$sim" --help
expect 0 "Usage: velorim-sim [--seed N] [--decimal C] FILE..." 0 -- "$sim" -h
expect 2 "" 2 -- "$sim" --frobnicate  # the reason, then the usage line

# Qt's own options reach the toolkit: without -platform offscreen this would find
# no display and stop.
runtime="$(mktemp -d)"
chmod 700 "$runtime"
for args in "-platform offscreen" "--platform offscreen -reverse -style Fusion"; do
  # shellcheck disable=SC2086
  shown="$(headless XDG_RUNTIME_DIR="$runtime" VELORIM_QUIT_AFTER_FIRST_PAINT=1 \
    timeout 60 "$velorim" $args 2>/dev/null)"
  case "$shown" in
    "first paint "*) ;;
    *) fail "velorim $args: the start screen was not painted ($shown)" ;;
  esac
done

# A recording's name is printed as velorim-sim prints it: a newline or an escape
# sequence in it never splits the one-line error nor reaches the terminal, a
# name that is not UTF-8 is looked up by its own bytes.
names="$(mktemp -d)"
odd="$names/$(printf 'voo-\n\033[31m-\377.vlr')"
printf 'notas\n' >"$odd"
for program in "$velorim -platform offscreen" "$sim"; do
  # shellcheck disable=SC2086
  headless XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy timeout 60 $program --replay "$odd" \
    >/dev/null 2>"$names/err"
  status=$?
  [ "$status" -eq 1 ] || [ "$status" -eq 2 ] || fail "$program --replay ODD-NAME: exit status $status"
  [ "$(wc -l <"$names/err")" -eq 1 ] || fail "$program --replay ODD-NAME: $(cat -v "$names/err")"
  grep -q "$(printf '\033')" "$names/err" && fail "$program --replay ODD-NAME: an escape reached the terminal"
  grep -qF 'voo-\n\x1B[31m-\xFF.vlr' "$names/err" ||
    fail "$program --replay ODD-NAME: the name not escaped: $(cat -v "$names/err")"
done
headless XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy timeout 60 "$velorim" -platform offscreen \
  --replay "$names/$(printf 'voo-\377.vlr')" >/dev/null 2>"$names/err"
grep -qF 'voo-\xFF.vlr' "$names/err" && grep -qF 'No such file or directory' "$names/err" ||
  fail "velorim --replay NON-UTF-8: $(cat -v "$names/err")"
rm -rf "$names" "$runtime"

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "velorim and velorim-sim: command lines as documented"
