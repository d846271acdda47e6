# The private world every test of the real game on an X server starts from; source it
# (after setting `check_name`, which names the check and its screenshots).
# A private temporary folder with HOME and the XDG folders in it, the game's own
# display platform settings, a fresh Xvfb (its number chosen by the server itself), openbox
# when asked, and one clear FAIL line (with a picture of the screen and the game's
# output). Every process started here is stopped by its PID; nothing outlives the check.

set -u
wait_s=30 # the longest a window may take to come or go on a loaded machine

# need TOOL...: fails at once, naming the first tool that is missing.
need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || {
      echo "FAIL: $tool is missing (scripts/setup.sh installs it)"
      exit 1
    }
  done
}
need Xvfb xdotool import

. "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

dir=$(mktemp -d "${TMPDIR:-/tmp}/velorim-x.XXXXXX") || exit 1
chmod 0700 "$dir"
mkdir -m 0700 "$dir/run" "$dir/home" "$dir/data" "$dir/config" "$dir/cache"
xvfb_pid= wm_pid= game_pid=
check_name=${check_name:-x}
cleanup() {
  stop_pid "$game_pid"
  stop_pid "$wm_pid"
  stop_pid "$xvfb_pid"
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

export HOME=$dir/home XDG_RUNTIME_DIR=$dir/run XDG_CONFIG_HOME=$dir/config \
  XDG_DATA_HOME=$dir/data XDG_CACHE_HOME=$dir/cache
unset WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR \
  QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI SESSION_MANAGER
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy

# A picture of the whole screen, kept beside the test's output when it fails.
shoot() { timeout 20 import -window root "$1" 2>/dev/null; }
fail() {
  echo "FAIL: $*"
  if [ -n "${DISPLAY:-}" ] && shoot "$dir/fail.png"; then
    cp "$dir/fail.png" "$PWD/$check_name-fail.png" 2>/dev/null &&
      echo "  the screen then: $PWD/$check_name-fail.png"
  fi
  [ -s "$dir/game.log" ] && sed 's/^/  game: /' "$dir/game.log"
  exit 1
}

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
  screen_w=${1%x*} screen_h=${1#*x}
}

# start_wm none|openbox: openbox manages the windows from here on, ready once it has
# claimed the screen (_NET_SUPPORTING_WM_CHECK on the root window).
start_wm() {
  wm=$1
  [ "$wm" = none ] && return 0
  need openbox xprop
  openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  wm_pid=$!
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  until_ok "$wait_s" wm_ready || fail "openbox did not take the screen"
}
