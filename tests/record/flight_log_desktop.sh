#!/usr/bin/env bash
# The flight log where players meet it: the real game on Xvfb, with no window
# manager and with openbox, driven by real input (xdotool).
#  - A game played to "Finalizar" on a full disk (a small tmpfs of its own, in a
#    private user and mount namespace) is not kept: one line on standard error,
#    and a box over the start screen says so in Portuguese; the game plays on.
#  - The Diário de bordo (F2) opened on crafted flights (one wake 10^9 ms after
#    "Inicia"; a million wakes) keeps the game's peak memory within a few hundred
#    MiB, and so does the replay in the windows (velorim --replay) of those and of
#    files beyond the limits (a wake 2^42 ms on, 32 MiB of wakes), which it refuses.
# Everything runs in a private temporary folder; every process started here is
# stopped by its PID. Screenshots go to $VELORIM_SHOTS when it is set.
#
#   flight_log_desktop.sh PATH/TO/velorim PATH/TO/velorim-flight-saver
set -u
game=${1:?usage: flight_log_desktop.sh VELORIM FLIGHT-SAVER}
saver=${2:?usage: flight_log_desktop.sh VELORIM FLIGHT-SAVER}
# The game's peak resident memory with the debrief open on the heaviest flight.
peak_limit_kb=$((400 * 1024))

check_name=record.desktop.flight_log
. "$(dirname "$0")/../support/xserver.sh"
need xwininfo openbox unshare
mkdir -m 0700 "$dir/disk"
# The game's data folder is given to each run below.
unset XDG_DATA_HOME

shot() {
  [ -n "${VELORIM_SHOTS:-}" ] || return 0
  mkdir -p "$VELORIM_SHOTS"
  import -window root "$VELORIM_SHOTS/$1.png" 2>/dev/null
}

windows() { xdotool search --onlyvisible --pid "$game_pid" --name . 2>/dev/null; }
named() { xdotool search --all --onlyvisible --pid "$game_pid" --name "^$1\$" 2>/dev/null | head -1; }
width_of() { xwininfo -id "$1" | sed -n 's/.*Width: *\([0-9]*\).*/\1/p'; }

# click ID FORM_WIDTH X Y: a real click at twips X, Y of a window whose form is
# FORM_WIDTH twips wide (the game draws it at one factor).
click() {
  local id=$1 form=$2 w
  w=$(width_of "$id")
  xdotool mousemove --window "$id" $(($3 * w / form)) $(($4 * w / form)) click 1
}

# start GAME-COMMAND...: the game, with its start screen up.
start() {
  "$@" >"$dir/game.log" 2>&1 &
  game_pid=$!
  has_start() { [ -n "$(windows)" ] || ! kill -0 "$game_pid" 2>/dev/null; }
  until_ok "$wait_s" has_start
  start_id=$(windows | head -1)
  [ -n "$start_id" ] || fail "no start screen appeared"
}

finish() {
  [ -n "$game_pid" ] || return
  xdotool windowclose "$start_id" 2>/dev/null
  until_ok 10 eval '! kill -0 "$game_pid" 2>/dev/null'
  stop_pid "$game_pid"
  game_pid=
}

# finalize_on_full_disk WM: a game from the start screen to "Finalizar"; the game
# cannot keep it: one more line on standard error, a box over the start screen.
lines=0
finalize_on_full_disk() {
  local wm=$1 cockpit panel box
  has_cockpit() { cockpit=$(windows | grep -vx "$start_id" | head -1); [ -n "$cockpit" ]; }
  click "$start_id" 5835 660 1672 # "Inicia"
  # A click while the window manager takes the window over may go astray: once more.
  until_ok 5 has_cockpit || click "$start_id" 5835 660 1672
  until_ok "$wait_s" has_cockpit || fail "$wm: no cockpit after a click on Inicia"
  sleep 0.5
  click "$cockpit" 9480 8167 6697 # "Controle Geral"
  has_panel() { panel=$(windows | grep -vx "$cockpit" | head -1); [ -n "$panel" ]; }
  until_ok "$wait_s" has_panel || fail "$wm: no control panel after Controle Geral"
  click "$panel" 3210 862 780 # "Finalizar"
  has_box() { box=$(named "Diário de bordo"); [ -n "$box" ]; }
  until_ok "$wait_s" has_box || fail "$wm: no box after a game that could not be kept"
  start_id=$(named Velorim)
  [ -n "$start_id" ] || fail "$wm: no start screen after the game"
  kill -0 "$game_pid" 2>/dev/null || fail "$wm: the game ended"
  lines=$((lines + 1))
  [ "$(grep -c '^velorim: cannot save the flight recording: ' "$dir/game.log")" -eq "$lines" ] ||
    fail "$wm: not one line on standard error for the game"
  # The system's reason, in whatever language the toolkit speaks.
  grep -Eq '^velorim: cannot save the flight recording: cannot write .*\.vlr: .+' "$dir/game.log" ||
    fail "$wm: the line does not say why"
  grep -q 'Não foi possível' "$dir/game.log" && fail "$wm: the box's text went to standard error"
  # Over the start screen, once the window manager has placed it: the box's
  # middle lies within it.
  local bx by bw bh sx sy sw sh
  over_start() {
    read -r bx by bw bh < <(geometry "$box")
    read -r sx sy sw sh < <(geometry "$start_id")
    local cx=$((bx + bw / 2)) cy=$((by + bh / 2))
    [ "$cx" -ge "$sx" ] && [ "$cx" -le $((sx + sw)) ] && [ "$cy" -ge "$sy" ] &&
      [ "$cy" -le $((sy + sh)) ]
  }
  until_ok 5 over_start ||
    fail "$wm: the box ($bx,$by ${bw}x$bh) is not over the start screen ($sx,$sy ${sw}x$sh)"
  shot "full-disk-$wm"
  # The box holds nothing up: it closes, and the game goes on.
  xdotool windowfocus --sync "$box"
  xdotool key Return
  until_ok "$wait_s" eval '[ -z "$(named "Diário de bordo")" ]' || fail "$wm: the box did not close"
  kill -0 "$game_pid" 2>/dev/null || fail "$wm: the game ended with the box"
  echo "$wm: a game on a full disk gave one line and a box over the start screen"
}
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# peak WHAT: the game's peak resident memory so far, within the limit.
peak() {
  local kb
  kb=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$game_pid/status")
  [ -n "$kb" ] || fail "$1: no memory figure for the game"
  echo "debrief on $1: the game's peak resident memory is $((kb / 1024)) MiB"
  [ "$kb" -lt "$peak_limit_kb" ] || fail "$1: the game's peak is $kb KiB"
}

start_x 1366x768
# The game on a small disk of its own, filled up before it starts.
start unshare -rm sh -c 'mount -t tmpfs -o size=256k tmpfs "$0" &&
  QT_QPA_PLATFORM=offscreen "$1" "$0/velorim/voos" fill >/dev/null && shift &&
  XDG_DATA_HOME="$0" exec "$@"' "$dir/disk" "$saver" "$game"
finalize_on_full_disk "no window manager"
openbox --sm-disable >"$dir/openbox.log" 2>&1 &
wm_pid=$!
until_ok "$wait_s" eval 'xprop -id "$start_id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q =' ||
  fail "openbox did not frame the start screen"
finalize_on_full_disk openbox
finish

# Two crafted flights: the newest a wake 10^9 ms after "Inicia" (once 885 MB and
# 38 s of the processor), the other a million wakes 2.5 s apart.
QT_QPA_PLATFORM=offscreen "$saver" "$dir/data/velorim/voos" wakes:999999:2500 \
  wake:1000000000 >/dev/null 2>&1 || fail "the saver could not make the crafted flights"
start env XDG_DATA_HOME="$dir/data" "$game"
xdotool windowfocus --sync "$start_id"
xdotool key F2
has_debrief() { [ -n "$(named "Diário de bordo.*")" ] || ! kill -0 "$game_pid" 2>/dev/null; }
until_ok 120 has_debrief
kill -0 "$game_pid" 2>/dev/null || fail "the game ended with the debrief"
debrief=$(named "Diário de bordo.*")
[ -n "$debrief" ] || fail "no debrief after F2"
sleep 0.5
shot "debrief-wake-1e9"
peak "a wake 10^9 ms on"
xdotool windowfocus --sync "$debrief"
xdotool key Down # the list has the focus: the other flight
sleep 1
shot "debrief-a-million-wakes"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended with the second flight"
peak "a million wakes"
finish

# replay WHAT FILE STATUS: velorim --replay FILE in the windows. Refused (STATUS 1):
# one line and the game's end; replaying (STATUS -): the windows up. Either way
# within the memory limit.
replay() {
  local what=$1 file=$2 want=$3
  "$game" --replay "$file" >/dev/null 2>"$dir/replay.err" &
  game_pid=$!
  if [ "$want" = - ]; then
    until_ok "$wait_s" eval '[ -n "$(windows)" ]' || fail "$what: no window for the replay"
    sleep 1
    kill -0 "$game_pid" 2>/dev/null || fail "$what: the replay ended: $(cat "$dir/replay.err")"
    local kb
    kb=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$game_pid/status")
    echo "replay of $what: the game's peak resident memory is $((kb / 1024)) MiB"
    [ "$kb" -lt "$peak_limit_kb" ] || fail "$what: the replay's peak is $kb KiB"
    stop_pid "$game_pid"
  else
    local status
    until_ok "$wait_s" eval '! kill -0 "$game_pid" 2>/dev/null' ||
      fail "$what: not refused, the replay goes on"
    wait "$game_pid"
    status=$?
    [ "$status" -eq "$want" ] || fail "$what: exit status $status, not $want"
    [ "$(wc -l <"$dir/replay.err")" -eq 1 ] || fail "$what: $(cat "$dir/replay.err")"
    grep -q "longo demais para ser reproduzido" "$dir/replay.err" ||
      fail "$what: $(cat "$dir/replay.err")"
    echo "replay of $what: refused in one line"
  fi
  game_pid=
}
QT_QPA_PLATFORM=offscreen "$saver" "$dir/crafted" "write-wake:4398046511104:$dir/wake-2-42.vlr" \
  "write-idle:33554432:$dir/idle.vlr" >/dev/null 2>&1 || fail "the saver could not write crafted files"
replay "a wake 2^42 ms on" "$dir/wake-2-42.vlr" 1
replay "32 MiB of wakes" "$dir/idle.vlr" 1
# The heavier of the two flights the debrief showed: the first written.
replay "a million wakes" "$(ls "$dir"/data/velorim/voos/*.vlr | head -1)" -
echo "the flight log on a real desktop: as the player should meet it"
