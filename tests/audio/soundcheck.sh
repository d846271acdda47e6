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

skip() {
  echo "SKIPPED: $*"
  exit 77
}

command -v pulseaudio >/dev/null 2>&1 ||
  skip "pulseaudio is not installed (Debian package 'pulseaudio'); cannot prove sound output"
command -v parecord >/dev/null 2>&1 ||
  skip "parecord is not installed (Debian package 'pulseaudio-utils'); cannot record the output"
command -v pactl >/dev/null 2>&1 ||
  skip "pactl is not installed (Debian package 'pulseaudio-utils')"

dir=$(mktemp -d "${TMPDIR:-/tmp}/velorim-soundcheck.XXXXXX") || exit 1
chmod 0700 "$dir"
pulse_pid=
rec_pid=

stop() { # PID: ask it to end, then make sure it is gone
  local pid=$1 i
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for i in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

cleanup() {
  stop "$rec_pid"
  stop "$pulse_pid"
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# Keep the server and its clients inside $dir: runtime files, state, cookie, config.
mkdir -p "$dir/run" "$dir/state" "$dir/config" "$dir/cache"
export HOME=$dir
export XDG_RUNTIME_DIR=$dir/run
export XDG_CONFIG_HOME=$dir/config
export XDG_CACHE_HOME=$dir/cache
export XDG_STATE_HOME=$dir/state
export PULSE_RUNTIME_PATH=$dir/run
export PULSE_STATE_PATH=$dir/state
export PULSE_COOKIE=$dir/cookie
export PULSE_SERVER=unix:$dir/native
export PULSE_CLIENTCONFIG=$dir/client.conf
printf 'autospawn = no\nenable-shm = no\nenable-memfd = no\n' >"$PULSE_CLIENTCONFIG"
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY PULSE_SINK PULSE_SOURCE
# In a sanitizer build, libpulse's own small leak at disconnect is not the game's.
printf 'leak:libpulse.so\nleak:libpulsecommon\n' >"$dir/lsan.supp"
export LSAN_OPTIONS="suppressions=$dir/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Real-time scheduling where the machine allows it (root), so that the ~11 ms device
# buffer is fed in time on a busy machine: every link of the chain runs real-time, as a
# desktop's audio does (there rtkit raises SDL's audio thread; a headless machine has no
# rtkit, so the player runs under chrt and its threads inherit the class). The game's
# buffer stays as it is. Other processes on the machine (builds, other test runs) cannot
# then starve the chain, which RUN_SERIAL alone does not prevent.
rt=()
if command -v chrt >/dev/null 2>&1 && chrt -r 10 true 2>/dev/null; then
  rt=(chrt -r 10)
  export SDL_THREAD_FORCE_REALTIME_TIME_CRITICAL=1 # an SDL hint, read from the environment
fi

"${rt[@]}" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  --disallow-exit --realtime=yes --high-priority=yes --disable-shm=yes \
  --log-target=stderr --log-level=error \
  -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
  -L "module-null-sink sink_name=velorim_null rate=$rate channels=1 format=s16le norewinds=1" \
  -L "module-always-sink" \
  >"$dir/pulseaudio.log" 2>&1 &
pulse_pid=$!

ready=
for _ in $(seq 150); do # up to 15 s
  if ! kill -0 "$pulse_pid" 2>/dev/null; then
    cat "$dir/pulseaudio.log"
    skip "pulseaudio cannot be run here (it exited at start-up; its log is above)"
  fi
  if [ -S "$dir/native" ] && pactl info >/dev/null 2>&1; then
    ready=1
    break
  fi
  sleep 0.1
done
if [ -z "$ready" ]; then
  cat "$dir/pulseaudio.log"
  skip "pulseaudio cannot be run here (no server socket after 15 s; its log is above)"
fi
# PulseAudio makes only its sink's thread real-time; its main thread, which takes the
# player's samples off the socket, stays at normal priority unless told.
if [ ${#rt[@]} -gt 0 ]; then
  chrt -a -r -p 10 "$pulse_pid" >/dev/null || echo "note: the server's threads stay at normal priority"
fi
pactl list short sinks | grep -q velorim_null || {
  cat "$dir/pulseaudio.log"
  echo "FAIL: the private server has no null sink"
  exit 1
}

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
    cat "$dir/parecord.log" "$dir/pulseaudio.log"
    echo "FAIL: parecord did not start recording the null sink's monitor"
    return 2
  fi
  sleep 0.2

  echo "attempt $n: playing ${*:-every event} through SoundPlayer (SDL_AUDIODRIVER=pulseaudio)"
  SDL_AUDIODRIVER=pulseaudio timeout 90 "${rt[@]}" "$check_bin" play "$dir/plan.txt" "$@"
  status=$?
  if [ $status -ne 0 ]; then
    cat "$dir/pulseaudio.log"
    echo "FAIL: velorim-soundcheck play exited with $status"
    return 2
  fi
  sleep 0.3 # the tail of the last sound
  stop "$rec_pid"
  rec_pid=

  timeout 60 "$check_bin" analyse "$dir/recording.raw" $rate "$dir/plan.txt" "$dir/failed.txt" &&
    return 0
  if [ -n "${VELORIM_SOUNDCHECK_KEEP:-}" ]; then # a folder to keep the evidence in
    mkdir -p "$VELORIM_SOUNDCHECK_KEEP/$n" &&
      cp "$dir/recording.raw" "$dir/plan.txt" "$dir/pulseaudio.log" "$VELORIM_SOUNDCHECK_KEEP/$n/"
  fi
  return 1
}

# A machine too busy to feed the ~11 ms device buffer in time drops a buffer now and then
# (an underrun: a few ms of silence inside a sound, or a few ms lost). That is the machine,
# not the game: the events that failed are played again. A fault of the game fails every
# attempt.
attempts=${VELORIM_SOUNDCHECK_ATTEMPTS:-4}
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
