#!/usr/bin/env bash
# The flight manual in the real game on an X server (Xvfb), bare and under openbox, at
# 1366x768, driven by real keys and clicks:
#  - F1 on the start screen opens it, wholly on the screen; Esc closes it;
#  - the footer's link opens it;
#  - F3 in flight opens it and the game stands still (the mission clock does not move)
#    until Esc closes it; then the clock runs again.
# Everything runs in a private temporary folder, and every process started here is stopped
# by its PID.
#
#   x11_manual.sh PATH/TO/velorim
set -u
game=${1:?usage: x11_manual.sh PATH/TO/velorim}
check_name=manual.x11
. "$(dirname "$0")/../support/xserver.sh"
need xwininfo compare

# Both criteria: xdotool's search takes either by default.
named() { xdotool search --all --onlyvisible --pid "$game_pid" --name "^$1\$" 2>/dev/null | head -1; }
manual() { named "Manual de voo"; }
# geometry ID: the window's X Y WIDTH HEIGHT on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
# click_at ID X Y: a real click at twips X, Y of a game window whose width is WIDTH_TWIPS.
click_twips() {
  local id=$1 tx=$2 ty=$3 twips_wide=$4 x y w h
  read -r x y w h < <(geometry "$id")
  xdotool mousemove "$(awk -v a="$x" -v t="$tx" -v w="$w" -v tw="$twips_wide" 'BEGIN{printf "%d", a + t * w / tw}')" \
    "$(awk -v a="$y" -v t="$ty" -v w="$w" -v tw="$twips_wide" 'BEGIN{printf "%d", a + t * w / tw}')"
  xdotool click 1
}
on_screen() {
  local x y w h
  read -r x y w h < <(geometry "$1")
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1366 ] && [ $((y + h)) -le 768 ] ||
    fail "$2 at $x,$y ${w}x$h is not wholly on the 1366x768 screen"
}
# The mission clock's corner of the cockpit, as a picture.
clock_shot() {
  local x y w h
  read -r x y w h < <(geometry "$cockpit_id")
  import -window root -crop "$((w * 1000 / 9570))x$((w * 300 / 9570))+$((x + w * 1995 / 9570))+$((y + w * 4065 / 9570))" "$dir/$1.png"
}
same() { [ "$(compare -metric AE "$dir/$1.png" "$dir/$2.png" null: 2>&1)" = "0" ]; }

run() {
  mode=$1
  check_name=manual.x11.$mode
  start_x 1366x768
  start_wm "$([ "$mode" = openbox ] && echo openbox || echo none)"
  "$game" >"$dir/game.log" 2>&1 &
  game_pid=$!
  until_ok "$wait_s" eval '[ -n "$(named Velorim)" ]' || fail "no start screen"
  start_id=$(named Velorim)

  # F1 on the start screen, Esc.
  xdotool windowfocus --sync "$start_id"
  xdotool key F1
  until_ok "$wait_s" eval '[ -n "$(manual)" ]' || fail "F1 on the start screen opened no manual"
  on_screen "$(manual)" "the manual"
  xdotool windowfocus --sync "$(manual)"
  xdotool key Escape
  until_ok "$wait_s" eval '[ -z "$(manual)" ]' || fail "Esc did not close the manual"

  # The footer's link, right of the debrief's.
  click_twips "$start_id" 2100 3915 5835
  until_ok "$wait_s" eval '[ -n "$(manual)" ]' || fail "the footer's link opened no manual"
  xdotool windowfocus --sync "$(manual)"
  xdotool key Escape
  until_ok "$wait_s" eval '[ -z "$(manual)" ]' || fail "Esc did not close the manual"

  # In flight: F3 stops the game's time until the manual closes.
  xdotool windowfocus --sync "$start_id"
  xdotool key Return
  has_cockpit() { local id; id=$(named Velorim); [ -n "$id" ] && [ "$id" != "$start_id" ]; }
  until_ok "$wait_s" has_cockpit || fail "no cockpit after Return"
  cockpit_id=$(named Velorim)
  sleep 0.5
  click_twips "$cockpit_id" 7065 5175 9570 # EJETAR
  sleep 0.5
  xdotool windowfocus --sync "$cockpit_id"
  xdotool key F3
  until_ok "$wait_s" eval '[ -n "$(manual)" ]' || fail "F3 in flight opened no manual"
  on_screen "$(manual)" "the manual"
  # Out of the way of the clock, which must stand still.
  xdotool windowmove --sync "$(manual)" 700 60
  sleep 0.5
  # The clock shows seconds: over more than one it moves if it runs.
  clock_shot paused1
  sleep 1.5
  clock_shot paused2
  same paused1 paused2 || fail "the mission clock ran while the manual was open"
  xdotool windowfocus --sync "$(manual)"
  xdotool key Escape
  until_ok "$wait_s" eval '[ -z "$(manual)" ]' || fail "Esc did not close the manual"
  runs() { clock_shot running && ! same paused2 running; }
  until_ok 5 runs || fail "the game did not go on after the manual closed"
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
  echo "$mode: F1, the link and F3 open the manual; F3 holds the game until Esc"

  stop_pid "$game_pid"
  game_pid=
  stop_pid "$wm_pid"
  wm_pid=
  stop_pid "$xvfb_pid"
  xvfb_pid=
}

run bare
run openbox
echo "PASS"
