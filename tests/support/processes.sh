# Shell helpers the process tests share; source it.

# stop_pid PID: ask the process to end (waking it first if it was stopped), then make
# sure it is gone.
stop_pid() {
  local pid=$1 i
  [ -n "$pid" ] || return 0
  kill -CONT "$pid" 2>/dev/null
  kill -TERM "$pid" 2>/dev/null || return 0
  for i in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

# until_ok SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds, for SECONDS of
# wall time at most (however long each run takes).
until_ok() {
  local end=$((${EPOCHREALTIME/./} + $1 * 1000000))
  shift
  until "$@"; do
    ((${EPOCHREALTIME/./} < end)) || return 1
    sleep 0.1
  done
}
