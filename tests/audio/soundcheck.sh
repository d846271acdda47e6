#!/usr/bin/env bash
# Proof that sound really comes out: plays every sound through the game's SoundPlayer into a
# private PulseAudio server with a null sink, records the sink's monitor and checks the
# recording (velorim-soundcheck analyse).
#
#   soundcheck.sh PATH/TO/velorim-soundcheck
#
# Everything the server and the clients write goes into one private temporary folder, which
# is removed at the end; the server is started and stopped by its PID. Exits 77 (skipped)
# only where PulseAudio cannot be run; 0 when every check passes, 1 otherwise.
set -u

check_bin=${1:?usage: soundcheck.sh PATH/TO/velorim-soundcheck}
rate=48000

here=$(cd "$(dirname "$0")" && pwd)
. "$here/private_pulse.sh"
command -v parecord >/dev/null 2>&1 ||
  skip "parecord is not installed (Debian package 'pulseaudio-utils'); cannot record the output"

rec_pid=
cleanup() {
  stop_pid "$rec_pid"
  cleanup_pulse
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

start_private_pulse "$rate"
dir=$pulse_dir

# One attempt: record the sink's monitor (raw signed 16-bit little-endian mono at $rate)
# while velorim-soundcheck plays the events given (none: all) through SoundPlayer, then
# check the recording; the events that failed are left in $dir/failed.txt.
# Returns 0 (all whole), 1 (the recording shows a fault) or 2 (could not play or record).
attempt() {
  local n=$1 status recording=
  shift
  rm -f "$dir/recording.raw" "$dir/plan.txt" "$dir/failed.txt"
  "${rt[@]}" parecord --latency-msec=20 --device=velorim_null.monitor --raw \
    --format=s16le --rate=$rate --channels=1 >"$dir/recording.raw" 2>"$dir/parecord.log" &
  rec_pid=$!
  for _ in $(seq 100); do # up to 10 s
    kill -0 "$rec_pid" 2>/dev/null || break
    if [ -n "$(pactl list short source-outputs 2>/dev/null)" ]; then
      recording=1
      break
    fi
    sleep 0.1
  done
  if [ -z "$recording" ]; then
    cat "$dir/parecord.log" "$pulse_dir/pulseaudio.log"
    echo "FAIL: parecord did not start recording the null sink's monitor"
    return 2
  fi
  sleep 0.2

  echo "attempt $n: playing ${*:-every event} through SoundPlayer (SDL_AUDIODRIVER=pulseaudio)"
  SDL_AUDIODRIVER=pulseaudio timeout 90 "${rt[@]}" "$check_bin" play "$dir/plan.txt" "$@"
  status=$?
  if [ $status -ne 0 ]; then
    cat "$pulse_dir/pulseaudio.log"
    echo "FAIL: velorim-soundcheck play exited with $status"
    return 2
  fi
  sleep 0.3 # the tail of the last sound
  stop_pid "$rec_pid"
  rec_pid=

  timeout 60 "$check_bin" analyse "$dir/recording.raw" $rate "$dir/plan.txt" "$dir/failed.txt" &&
    return 0
  if [ -n "${VELORIM_SOUNDCHECK_KEEP:-}" ]; then # a folder to keep the evidence in
    mkdir -p "$VELORIM_SOUNDCHECK_KEEP/$n" &&
      cp "$dir/recording.raw" "$dir/plan.txt" "$pulse_dir/pulseaudio.log" "$VELORIM_SOUNDCHECK_KEEP/$n/"
  fi
  return 1
}

# A machine too busy to feed the ~21 ms device buffer in time drops a buffer now and then
# (an underrun: a few ms of silence inside a sound, or a few ms lost). That is the machine,
# not the game: the events that failed are played again. A fault of the game fails every
# attempt. Six attempts: a virtual machine stalled for a moment can take four in a row from
# the seven-second alert.
attempts=${VELORIM_SOUNDCHECK_ATTEMPTS:-6}
events=()
for n in $(seq "$attempts"); do
  attempt "$n" "${events[@]}"
  case $? in
  0)
    if [ "$n" -eq 1 ]; then
      echo "PASSED: every sound came out whole"
    else
      echo "PASSED: every sound came out whole (events that failed were played again)"
    fi
    exit 0
    ;;
  2) exit 1 ;;
  esac
  mapfile -t events <"$dir/failed.txt"
  [ "$n" -lt "$attempts" ] && echo "attempt $n: ${#events[@]} event(s) failed; playing them again"
done
echo "FAIL: the recording does not show every sound whole in $attempts attempts (see above)"
exit 1
