#!/usr/bin/env bash
# A sound server that hangs must not hold up the game: with a private PulseAudio frozen
# (SIGSTOP, as a hung daemon is), the real game shows its start screen and quits at once,
# whether the server froze before the game started or while the game had it open.
#
#   frozen_server.sh PATH/TO/velorim
set -u
game=${1:?usage: frozen_server.sh PATH/TO/velorim}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/private_pulse.sh"

game_pid=
log=
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  cleanup_pulse
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

start_private_pulse
log=$pulse_dir/game.log
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=pulseaudio
export QT_LOGGING_RULES="velorim.audio.info=true"
now_ms() { date +%s%3N; }
fail() {
  echo "FAIL: $*"
  [ -f "$log" ] && sed 's/^/  game: /' "$log"
  exit 1
}

# 1. Frozen before the game starts: the start screen is painted and the game quits at once.
kill -STOP "$pulse_pid"
t0=$(now_ms)
VELORIM_QUIT_AFTER_FIRST_PAINT=1 timeout 30 "$game" >"$log" 2>&1
status=$?
t1=$(now_ms)
[ $status -eq 0 ] || fail "the game exited with $status while the server was frozen"
grep -q '^first paint ' "$log" || fail "the start screen was never painted"
echo "frozen at start: start screen painted and game ended in $((t1 - t0)) ms"
[ $((t1 - t0)) -lt 2000 ] || fail "start-up and quit took $((t1 - t0)) ms (limit 2000: a second each)"
kill -CONT "$pulse_pid"

# 2. Frozen while the game has the device open: asked to quit, it leaves within a second of
# what the same quit takes with the server alive (a loaded machine slows both alike; a game
# that waits on the frozen server never leaves).
# quit_after_open [freeze]: starts the game, waits for its sound output, freezes the
# server if asked, asks the game to quit; sets quit_ms.
quit_after_open() {
  "$game" >"$log" 2>&1 &
  game_pid=$!
  for _ in $(seq 200); do # up to 20 s for the device to open
    grep -q 'audio: pulseaudio' "$log" && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended by itself"
    sleep 0.1
  done
  grep -q 'audio: pulseaudio' "$log" || fail "the game never opened the private server's output"
  [ "${1:-}" = freeze ] && kill -STOP "$pulse_pid"
  sleep 0.3
  local t0 t1 status
  t0=$(now_ms)
  kill -TERM "$game_pid"
  for _ in $(seq 200); do # up to 10 s
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
  done
  t1=$(now_ms)
  kill -0 "$game_pid" 2>/dev/null && fail "the game was still running 10 s after it was asked to quit"
  wait "$game_pid"
  status=$?
  game_pid=
  [ $status -eq 0 ] || fail "the game exited with $status after it was asked to quit"
  quit_ms=$((t1 - t0))
}
quit_after_open
normal_ms=$quit_ms
echo "server alive: the game quit in $normal_ms ms"
quit_after_open freeze
echo "frozen while open: the game quit in $quit_ms ms"
[ "$quit_ms" -lt $((normal_ms + 1000)) ] ||
  fail "quitting took $quit_ms ms, more than a second longer than with the server alive ($normal_ms ms)"
echo "PASSED"
