# What the real-desktop checks share; source it after setting `game`, `sim`, `map`
# (velorim-desktop-map) and `xwin` (velorim-desktop-windows).
# Beside the private X world of tests/support/xserver.sh: the real game, real input
# through xdotool, and what the X server knows: windows, their frames, their stacking.

# VELORIM_DESKTOP_TRACE=1 prints every command with the time it ran.
if [ -n "${VELORIM_DESKTOP_TRACE:-}" ]; then
  PS4='+ ${EPOCHREALTIME} '
  set -x
fi
check_name=${check_name:-desktop}
. "$(dirname "${BASH_SOURCE[0]}")/../support/xserver.sh"
need xprop

t0_ms=$((${EPOCHREALTIME/./} / 1000))
# problem WHAT: something the player would meet; the check goes on where it can and
# fails at its end (finish).
problems=0
problem() {
  problems=$((problems + 1))
  echo "FAIL: $*"
  if [ -n "${DISPLAY:-}" ] && shoot "$dir/problem.png"; then
    cp "$dir/problem.png" "$PWD/$check_name-problem-$problems.png" 2>/dev/null &&
      echo "  the screen then: $PWD/$check_name-problem-$problems.png"
  fi
}
finish() {
  ((problems == 0)) || {
    echo "FAILED: $check_name, $problems problems"
    exit 1
  }
  echo "PASSED: $check_name"
}
note() { printf '%s: %5.1f s: %s\n' "$check_name" "$(((${EPOCHREALTIME/./} / 1000 - t0_ms) / 100))e-1" "$*"; }
alive() { [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; }

# What the X server shows of the game's windows, bottom of the stack first, one line each:
# ID OVERRIDE X Y WIDTH HEIGHT LEFT RIGHT TOP BOTTOM TITLE (velorim-desktop-windows).
windows() { [ -n "$game_pid" ] && "$xwin" "$game_pid" 2>/dev/null; }
# Ids of the managed ones, and of the override-redirect ones (tooltips, menus).
managed_ids() { windows | awk '$2 == 0 {print $1}'; }
tooltip_ids() { windows | awk '$2 == 1 {print $1}'; }
# geometry ID: "X Y WIDTH HEIGHT" of the client area on the screen.
geometry() { windows | awk -v id="$1" '$1 == id {print $3, $4, $5, $6}'; }
# frame ID: "LEFT RIGHT TOP BOTTOM", what the window manager adds around it (0s without one).
frame() { windows | awk -v id="$1" '$1 == id {print $7, $8, $9, $10}'; }

# start_game [ARG...]: the real game; its start screen is on the screen.
start_game() {
  "$game" "$@" >"$dir/game.log" 2>&1 &
  game_pid=$!
  has_window() { [ -n "$(managed_ids)" ] || ! alive; }
  until_ok "$wait_s" has_window
  kill -0 "$xvfb_pid" 2>/dev/null || fail "the X server went away (another program ended it?)"
  alive || fail "the game ended by itself at start-up"
  [ -n "$(managed_ids)" ] || fail "no window of the game appeared"
}

# The game ends within `limit` seconds; its status is in `game_status`.
wait_game_end() {
  local limit=${1:-10}
  until_ok "$limit" eval '! alive' || return 1
  wait "$game_pid"
  game_status=$?
  game_pid=
}

# load_map: where the controls are, at the scale the game chose (found from the start
# screen's width), into map_lines. Checks of one screen share the map, kept beside the
# test's output until the game or the map is built again.
load_map() {
  local id cache
  id=$(managed_ids | head -1)
  read -r _ _ start_w _ < <(geometry "$id")
  cache=$PWD/velorim-desktop-map-$start_w.txt
  if [ -s "$cache" ] && [ "$cache" -nt "$map" ] && [ "$cache" -nt "$game" ]; then
    map_lines=$(cat "$cache")
    return 0
  fi
  map_lines=$("$map" --start-width "$start_w" 2>"$dir/map.log") ||
    fail "velorim-desktop-map could not map a start screen $start_w pixels wide: $(cat "$dir/map.log")"
  printf '%s\n' "$map_lines" >"$cache.$$" && mv -f "$cache.$$" "$cache"
}
# describe NAME: a window of the game in the player's words.
describe() {
  case $1 in
  Form3) echo "the start screen's" ;;
  Form1) echo "the cockpit's" ;;
  Form2) echo "the control panel's" ;;
  frmAbout) echo "the about box's" ;;
  *) echo "$1" ;;
  esac
}
# window_size NAME: "WIDTH HEIGHT" of a game window (Form3 start screen, Form1 cockpit,
# Form2 control panel, frmAbout about box).
window_size() { awk -v n="$1" '$1 == "window" && $2 == n {print $3, $4}' <<<"$map_lines"; }
# control_rect WINDOW NAME [INDEX]: "X Y WIDTH HEIGHT" in the window.
control_rect() {
  awk -v w="$1" -v n="$2" -v i="${3:--1}" \
    '$1 == "control" && $2 == w && $3 == n && $4 == i {print $5, $6, $7, $8; exit}' <<<"$map_lines"
}

# window_id NAME: the game's shown window of that name, found by its size.
window_id() {
  local w h
  read -r w h < <(window_size "$1")
  windows | awk -v w="$w" -v h="$h" '$2 == 0 && $5 == w && $6 == h {print $1; found = 1; exit}
    END {exit !found}'
}
wait_window() {
  until_ok "${2:-$wait_s}" window_id "$1" >/dev/null || fail "${3:-the window $1 did not appear}"
  window_id "$1"
}
# box_ids: shown windows of the game that are none of its four (message boxes, the
# Diário de bordo).
box_ids() {
  windows | awk -v known="$(awk '$1 == "window" {printf "%s %s,", $3, $4}' <<<"$map_lines")" '
    BEGIN {n = split(known, k, ",")} $2 == 0 {
      mine = 0
      for (i = 1; i <= n; i++) if (k[i] == $5 " " $6) mine = 1
      if (!mine) print $1
    }'
}

# point WINDOW NAME [INDEX]: the screen point at the middle of a control.
point() {
  local id r x y w h
  id=$(window_id "$1") || fail "$1 is not shown, so $2 cannot be reached"
  r=$(control_rect "$1" "$2" "${3:--1}")
  [ -n "$r" ] || fail "$1 has no control $2 ${3:-}"
  read -r x y w h <<<"$r"
  read -r wx wy _ _ < <(geometry "$id")
  echo $((wx + x + w / 2)) $((wy + y + h / 2))
}
# click WINDOW NAME [INDEX]: a real click on a control.
click() {
  local p
  p=$(point "$@") || exit 1
  # shellcheck disable=SC2086
  xdotool mousemove --sync $p click 1
}
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
# key ID KEY...: keys to that window, focused first as the player's click would.
key_to() {
  local id=$1
  shift
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id" 2>/dev/null
  xdotool key "$@"
}

# stacking: the windows from the bottom up, as the X server stacks them: the window
# manager's list under openbox, the root's children (a frame standing for its client)
# without one.
stacking() {
  if [ "$wm" = openbox ]; then
    xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# *//p' | tr -d , | tr ' ' '\n' |
      while read -r id; do [ -n "$id" ] && printf '%d\n' "$id"; done
  else
    windows | awk '{print $1}'
  fi
}
# above UPPER LOWER: the first window is stacked above the second.
above() {
  local order upper lower
  order=$(stacking)
  upper=$(grep -nx "$1" <<<"$order" | cut -d: -f1)
  lower=$(grep -nx "$2" <<<"$order" | cut -d: -f1)
  [ -n "$upper" ] && [ -n "$lower" ] && [ "$upper" -gt "$lower" ]
}

# on_screen ID WHAT: the window and its frame lie wholly on the screen.
on_screen() {
  local x y w h l r t b
  read -r x y w h < <(geometry "$1")
  read -r l r t b < <(frame "$1")
  [ -n "$w" ] || fail "$2 is no longer shown"
  note "$2: ${w}x${h} at $x,$y, frame $l $r $t $b"
  ((x - l >= 0 && y - t >= 0 && x + w + r <= screen_w && y + h + b <= screen_h)) ||
    problem "$2 runs off the ${screen_w}x${screen_h} screen: its window ${w}x${h} at $x,$y with a frame of $l, $r, $t, $b pixels (left, right, top, bottom) reaches $((x - l)),$((y - t)) to $((x + w + r)),$((y + h + b))"
}

# The newest flight in the player's flight log.
newest_flight() { ls -1 "$XDG_DATA_HOME/velorim/voos/"voo-*.vlr 2>/dev/null | sort | tail -1; }
# replays_headless FILE WHAT: velorim-sim replays the flight to its end.
replays_headless() {
  local out
  out=$("$sim" --replay "$1" 2>&1) ||
    fail "$2: the flight kept in the flight log does not replay: $out"
  note "$2 replays headless: $(tr '\n' ' ' <<<"$out")"
}
