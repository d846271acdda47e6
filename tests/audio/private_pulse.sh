# A private PulseAudio server for the audio tests, sourced by them:
#
#   . private_pulse.sh          # defines start_private_pulse, cleanup_pulse, skip, stop_pid
#   start_private_pulse [RATE]  # sets $pulse_dir, $pulse_pid and $rt, exports PULSE_SERVER & co.
#
# Everything the server and its clients write goes into one private temporary folder, which
# is removed at exit together with the server (started and stopped by its PID). A machine
# where PulseAudio cannot run makes the test skip (exit 77).

. "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"

skip() {
  echo "SKIPPED: $*"
  exit 77
}

pulse_dir=
pulse_pid=
cleanup_pulse() {
  stop_pid "$pulse_pid"
  [ -n "$pulse_dir" ] && rm -rf "$pulse_dir"
}

# start_private_pulse [RATE]
start_private_pulse() {
  local rate=${1:-48000} ready=
  command -v pulseaudio >/dev/null 2>&1 ||
    skip "pulseaudio is not installed (Debian package 'pulseaudio')"
  command -v pactl >/dev/null 2>&1 ||
    skip "pactl is not installed (Debian package 'pulseaudio-utils')"
  pulse_dir=$(mktemp -d "${TMPDIR:-/tmp}/velorim-pulse.XXXXXX") || exit 1
  chmod 0700 "$pulse_dir"
  # Keep the server and its clients inside the folder: runtime files, state, cookie, config.
  mkdir -p "$pulse_dir/run" "$pulse_dir/state" "$pulse_dir/config" "$pulse_dir/cache"
  export HOME=$pulse_dir
  export XDG_RUNTIME_DIR=$pulse_dir/run
  export XDG_CONFIG_HOME=$pulse_dir/config
  export XDG_CACHE_HOME=$pulse_dir/cache
  export XDG_STATE_HOME=$pulse_dir/state
  export PULSE_RUNTIME_PATH=$pulse_dir/run
  export PULSE_STATE_PATH=$pulse_dir/state
  export PULSE_COOKIE=$pulse_dir/cookie
  export PULSE_SERVER=unix:$pulse_dir/native
  export PULSE_CLIENTCONFIG=$pulse_dir/client.conf
  printf 'autospawn = no\nenable-shm = no\nenable-memfd = no\n' >"$PULSE_CLIENTCONFIG"
  unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY PULSE_SINK PULSE_SOURCE
  # In a sanitizer build, libpulse's own small leak at disconnect is not the game's.
  printf 'leak:libpulse.so\nleak:libpulsecommon\n' >"$pulse_dir/lsan.supp"
  export LSAN_OPTIONS="suppressions=$pulse_dir/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

  # Real-time scheduling where the machine allows it (root), so that the ~11 ms device
  # buffer is fed in time on a busy machine: every link of the chain runs real-time, as a
  # desktop's audio does (there rtkit raises SDL's audio thread; a headless machine has no
  # rtkit, so a player run under "${rt[@]}" has its threads inherit the class). Other
  # processes on the machine (builds, other test runs) cannot then starve the chain.
  rt=()
  if command -v chrt >/dev/null 2>&1 && chrt -r 10 true 2>/dev/null; then
    rt=(chrt -r 10)
    export SDL_THREAD_FORCE_REALTIME_TIME_CRITICAL=1 # an SDL hint, read from the environment
  fi

  "${rt[@]}" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --disallow-exit --realtime=yes --high-priority=yes --disable-shm=yes \
    --log-target=stderr --log-level=error \
    -L "module-native-protocol-unix socket=$pulse_dir/native auth-anonymous=1" \
    -L "module-null-sink sink_name=velorim_null rate=$rate channels=1 format=s16le norewinds=1" \
    -L "module-always-sink" \
    >"$pulse_dir/pulseaudio.log" 2>&1 &
  pulse_pid=$!

  for _ in $(seq 150); do # up to 15 s
    if ! kill -0 "$pulse_pid" 2>/dev/null; then
      cat "$pulse_dir/pulseaudio.log"
      skip "pulseaudio cannot be run here (it exited at start-up; its log is above)"
    fi
    if [ -S "$pulse_dir/native" ] && pactl info >/dev/null 2>&1; then
      ready=1
      break
    fi
    sleep 0.1
  done
  if [ -z "$ready" ]; then
    cat "$pulse_dir/pulseaudio.log"
    skip "pulseaudio cannot be run here (no server socket after 15 s; its log is above)"
  fi
  # PulseAudio makes only its sink's thread real-time; its main thread, which takes the
  # players' samples off the socket, stays at normal priority unless told.
  if [ ${#rt[@]} -gt 0 ]; then
    chrt -a -r -p 10 "$pulse_pid" >/dev/null || echo "note: the server's threads stay at normal priority"
  fi
  pactl list short sinks | grep -q velorim_null || {
    cat "$pulse_dir/pulseaudio.log"
    echo "FAIL: the private server has no null sink"
    exit 1
  }
}
