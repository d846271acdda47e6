#!/usr/bin/env bash
# velorim-sim treats its input and output as the outside world: every case
# here must end at once with its exit code and a message a terminal can show.
# usage: sim_input.sh VELORIM-SIM
set -uo pipefail
sim="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Each case's standard error is exactly the one line given; each has 10 seconds.
check_timeout=10
check_stderr=exact
source "$(dirname "$0")/input_check.sh"

printf 'click Form3.Command1\nexpect Form1.Shown == True\n' >"$work/good.scn"
printf '\xef\xbb\xbfclick Form3.Command1\nexpect Form1.Shown == True\n' >"$work/bom.scn"
printf 'print 1\n' >"$work/print.scn"
printf 'dump\n' >"$work/dump.scn"
mkdir "$work/folder"

check "a script passes" 0 "" "$sim" "$work/good.scn"
check "a byte-order mark opens a script" 0 "" "$sim" "$work/bom.scn"
check "an endless input stops at its first bad line" 2 "<stdin>:1: unknown command 'y'" \
  bash -c "yes | '$sim' -"
check "a device is no script" 2 "/dev/zero: not a file or a pipe" "$sim" /dev/zero
check "endless NUL bytes stop at once" 2 "<stdin>:1: NUL byte in script" \
  bash -c "'$sim' - </dev/zero"
check "a line of more than 1 MiB is refused" 2 "<stdin>:3: line longer than 1048576 bytes" \
  bash -c "{ printf '# a\n\n'; head -c 2000000 /dev/zero | tr '\\0' x; } | '$sim' -"
check "a folder is no script" 2 "$work/folder: Is a directory" "$sim" "$work/folder"
check "standard input that is a folder" 2 "<stdin>: Is a directory" \
  bash -c "'$sim' - <'$work/folder'"
check "a missing file" 2 "$work/none.scn: No such file or directory" "$sim" "$work/none.scn"
check "the next file is opened after the first passed" 2 \
  "$work/none.scn: No such file or directory" "$sim" "$work/good.scn" "$work/none.scn"
if [ "$(id -u)" != 0 ]; then
  printf 'dump\n' >"$work/locked.scn"
  chmod 000 "$work/locked.scn"
  check "an unreadable file" 2 "$work/locked.scn: Permission denied" "$sim" "$work/locked.scn"
fi
check "print to a full disk" 2 "$work/print.scn:1: cannot write the output: No space left on device" \
  bash -c "'$sim' '$work/print.scn' >/dev/full"
check "dump to a full disk" 2 "$work/dump.scn:1: cannot write the output: No space left on device" \
  bash -c "'$sim' '$work/dump.scn' >/dev/full"
check "print to a closed output" 2 "$work/print.scn:1: cannot write the output: Bad file descriptor" \
  bash -c "'$sim' '$work/print.scn' >&-"
check "escape sequences are shown, not sent" 2 "<stdin>:1: unknown command '\\x1B]0;x\\x07\\x1B[2J'" \
  bash -c "printf '\\033]0;x\\007\\033[2J\\n' | '$sim' -"
check "a file name with an escape sequence" 2 "$work/\\x1B[31m.scn: No such file or directory" \
  "$sim" "$work/"$'\033'"[31m.scn"

exit $((failures > 0))
