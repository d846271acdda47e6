#!/usr/bin/env bash
# The GUI monkey where players play: a private Xvfb with openbox managing the windows,
# the monkey on Qt's X11 display platform (velorim-monkey --desktop): real pointer rests for the
# tooltips, and the window manager raising, lowering, activating, minimising, restoring
# and moving the game's windows, beside everything the monkey does offscreen.
#
#   desktop_monkey.sh PATH/TO/velorim-monkey PATH/TO/velorim-desktop-windows [WIDTHxHEIGHT]
monkey=${1:?usage: desktop_monkey.sh VELORIM_MONKEY VELORIM_DESKTOP_WINDOWS [WIDTHxHEIGHT]}
xwin=${2:?}
check_name=gui.monkey.desktop
. "$(dirname "$0")/../desktop/lib.sh"

start_x "${3:-1366x768}"
start_wm openbox
"$monkey" --desktop &
game_pid=$!
wait "$game_pid"
status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the monkey on the desktop failed (status $status)"
echo "PASSED: $check_name"
