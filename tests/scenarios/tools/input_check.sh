# What the tools' input tests share, sourced by them: `check` runs one case and
# compares its exit code and standard error with what the case expects.
# The sourcing script sets:
#   work           a scratch folder of its own
#   check_timeout  the seconds a case may take
#   check_stderr   "exact": standard error is exactly the expected line;
#                  "contains": it holds the expected text (an empty text: nothing)
failures=0

# CASE NAME EXPECTED-EXIT EXPECTED-STDERR COMMAND...
check() {
  local name="$1" code="$2" message="$3"
  shift 3
  timeout "$check_timeout" "$@" >"$work/stdout" 2>"$work/err"
  local got=$? matches=1
  if [ "$check_stderr" = exact ]; then
    [ "$(cat "$work/err")" = "$message" ] || matches=0
  elif [ -n "$message" ]; then
    grep -qF -- "$message" "$work/err" || matches=0
  else
    [ -s "$work/err" ] && matches=0
  fi
  if [ "$got" != "$code" ] || [ "$matches" = 0 ]; then
    echo "FAIL $name: exit $got (want $code), stderr: $(head -c 300 "$work/err" | od -c | head -5)"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}
