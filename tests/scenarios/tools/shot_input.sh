#!/usr/bin/env bash
# velorim-shot writes its pictures only inside --out and takes only the
# scales the game can show.
# usage: shot_input.sh VELORIM-SHOT
set -uo pipefail
shot="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# Each case's standard error holds the text given (none when it is empty); each has
# 60 seconds.
check_timeout=60
check_stderr=contains
source "$(dirname "$0")/input_check.sh"

mkdir -p "$work/out/inner"
for name in "../escaped" "$work/absolute" "inner/deeper" ".hidden" "a\\b"; do
  printf 'shot %s\n' "$name" >"$work/bad.scn"
  check "shot '$name' is refused" 2 "bad.scn:1: a shot's name is a plain file name" \
    "$shot" --out "$work/out/inner" "$work/bad.scn"
done
if [ -e "$work/out/escaped.png" ] || [ -e "$work/absolute.png" ] || [ -e "$work/out/inner/inner" ]; then
  echo "FAIL a refused shot was written"
  failures=$((failures + 1))
fi
for scale in 0 0.25 -1 8.5 nan inf 1e400 x ""; do
  check "--scale '$scale' is refused" 2 "--scale takes a number from 0.5 to 8" \
    "$shot" --scale "$scale" --out "$work/out" "$work/bad.scn"
done
printf 'click Form3.Command1\nshot cockpit\n' >"$work/good.scn"
check "a plain name is saved inside --out" 0 "" \
  "$shot" --scale 0.5 --out "$work/out" "$work/good.scn"
[ -s "$work/out/cockpit.png" ] || { echo "FAIL cockpit.png was not saved"; failures=$((failures + 1)); }
check "a folder is no script" 2 "$work: Is a directory" "$shot" --out "$work/out" "$work"
check "an endless input stops at its first bad line" 2 "<stdin>:1: unknown command 'y'" \
  bash -c "yes | '$shot' --out '$work/out' -"

exit $((failures > 0))
