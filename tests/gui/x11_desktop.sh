#!/usr/bin/env bash
# The real game on a bare X server (Xvfb, no window manager):
#  - a window destroyed by another program (xdotool windowclose, as a desktop tearing it
#    down does) ends the game promptly with status 0, on the start screen and in the cockpit;
#  - on small logical screens (1366x768 at 200 %, a 300-dpi font setting, 640x480) the
#    whole cockpit, with room for a title bar, stays on the screen.
# Everything runs in a private temporary folder, and every process started here is stopped
# by its PID.
#
#   x11_desktop.sh PATH/TO/velorim
set -u
game=${1:?usage: x11_desktop.sh PATH/TO/velorim}
wait_s=30 # the longest a window may take to appear on a loaded machine

for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "FAIL: $tool is missing (scripts/setup.sh installs it)"
    exit 1
  }
done

dir=$(mktemp -d "${TMPDIR:-/tmp}/velorim-x11.XXXXXX") || exit 1
chmod 0700 "$dir"
mkdir -m 0700 "$dir/run" "$dir/home"
xvfb_pid=
game_pid=
. "$(dirname "$0")/../support/processes.sh"
cleanup() {
  stop_pid "$game_pid"
  stop_pid "$xvfb_pid"
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

export HOME=$dir/home XDG_RUNTIME_DIR=$dir/run XDG_CONFIG_HOME=$dir/home/.config
unset WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR \
  QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy

fail() {
  echo "FAIL: $*"
  [ -f "$dir/game.log" ] && sed 's/^/  game: /' "$dir/game.log"
  exit 1
}
now_ms() { date +%s%3N; }

# start_x WIDTHxHEIGHT: a fresh X server of that size as DISPLAY.
start_x() {
  stop_pid "$xvfb_pid"
  rm -f "$dir/xvfb.display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$dir/xvfb.display" >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  xvfb_ready() { [ -s "$dir/xvfb.display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
  until_ok "$wait_s" xvfb_ready
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
  export DISPLAY=:$(tr -dc 0-9 <"$dir/xvfb.display")
}

# The game's one visible window: the start screen, or the cockpit once a game runs.
shown_window() { xdotool search --onlyvisible --pid "$game_pid" --name . 2>/dev/null | head -1; }
start_game() {
  "$game" >"$dir/game.log" 2>&1 &
  game_pid=$!
  has_start() { [ -n "$(shown_window)" ] || ! kill -0 "$game_pid" 2>/dev/null; }
  until_ok "$wait_s" has_start
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended by itself"
  start_id=$(shown_window)
  [ -n "$start_id" ] || fail "no start screen appeared"
}
# Return on the start screen starts a game; the cockpit's window comes up.
to_cockpit() {
  xdotool windowfocus --sync "$start_id"
  xdotool key Return
  has_cockpit() {
    local id
    id=$(shown_window)
    [ -n "$id" ] && [ "$id" != "$start_id" ] || ! kill -0 "$game_pid" 2>/dev/null
  }
  until_ok "$wait_s" has_cockpit
  cockpit_id=$(shown_window)
  [ -n "$cockpit_id" ] && [ "$cockpit_id" != "$start_id" ] || fail "no cockpit appeared after Return"
}

# destroy ID WHAT LIMIT_MS: destroys that window from outside; the game must end with 0
# within the limit.
destroy() {
  local id=$1 what=$2 limit=$3 t0 t1 status
  set -- "$what"
  t0=$(now_ms)
  xdotool windowclose "$id"
  until_ok 10 eval '! kill -0 "$game_pid" 2>/dev/null'
  t1=$(now_ms)
  kill -0 "$game_pid" 2>/dev/null && fail "the game still runs 10 s after its $1 window was destroyed"
  wait "$game_pid"
  status=$?
  game_pid=
  [ "$status" -eq 0 ] || fail "the game ended with $status after its $1 window was destroyed"
  echo "$1 destroyed: the game ended with 0 in $((t1 - t0)) ms"
  [ $((t1 - t0)) -lt "$limit" ] || fail "ending took $((t1 - t0)) ms (limit $limit ms)"
}

start_x 1024x768
# Right after start-up the game still prepares the cockpit's Earth in the background, and
# waits for it before it ends: a few seconds on a loaded machine. Once the cockpit shows,
# that is done, and the game ends at once.
start_game
destroy "$start_id" "start screen" 8000
start_game
to_cockpit
# The windows the game destroys itself are no request to quit: the help box (F1) comes
# and goes, and the game plays on.
boxes() { xdotool search --onlyvisible --pid "$game_pid" --name . 2>/dev/null | grep -vx "$cockpit_id"; }
xdotool key F1
until_ok "$wait_s" eval '[ -n "$(boxes)" ]' || fail "F1 showed no help box"
xdotool windowfocus --sync "$(boxes | head -1)"
xdotool key Return
until_ok "$wait_s" eval '[ -z "$(boxes)" ]' || fail "the help box did not close on Return"
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the game ended when its help box closed"
destroy "$cockpit_id" cockpit 2000

# fits SCREEN ENV...: the cockpit under those settings lies wholly on the screen, with room
# left for a window manager's frame and title bar (the shell's guess, times the desktop's
# scale).
fits() {
  local screen=$1 ratio=$2
  shift 2
  start_x "$screen"
  env "$@" "$game" >"$dir/game.log" 2>&1 &
  game_pid=$!
  has_start() { [ -n "$(shown_window)" ] || ! kill -0 "$game_pid" 2>/dev/null; }
  until_ok "$wait_s" has_start
  start_id=$(shown_window)
  [ -n "$start_id" ] || fail "no start screen on $screen with $*"
  to_cockpit
  local info x y w h sw=${screen%x*} sh=${screen#*x}
  info=$(xwininfo -id "$cockpit_id")
  x=$(sed -n 's/.*Absolute upper-left X: *\(-\?[0-9]*\).*/\1/p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *\(-\?[0-9]*\).*/\1/p' <<<"$info")
  w=$(sed -n 's/.*Width: *\([0-9]*\).*/\1/p' <<<"$info")
  h=$(sed -n 's/.*Height: *\([0-9]*\).*/\1/p' <<<"$info")
  echo "$screen with $*: cockpit ${w}x${h} at $x,$y"
  ((x >= 0 && y >= 0 && x + w <= sw && y + h <= sh)) || fail "the cockpit leaves the $screen screen"
  # The frame the shell leaves room for: 16 x 48 pixels of the desktop.
  ((w + 16 * ratio <= sw && h + 48 * ratio <= sh)) ||
    fail "no room for a title bar around the ${w}x${h} cockpit on $screen"
  stop_pid "$game_pid"
  game_pid=
}
fits 1366x768 2 QT_SCALE_FACTOR=2
fits 1920x1080 3 QT_FONT_DPI=300
fits 640x480 1
echo "PASSED"
