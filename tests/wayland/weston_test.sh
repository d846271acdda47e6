#!/usr/bin/env bash
# The game on a Wayland desktop, proved on a real compositor: Weston nested in an Xvfb,
# with XWayland. The real game is started as a Wayland session starts it
# (WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland, DISPLAY for XWayland, no QT_QPA_PLATFORM)
# and played through real input on the XWayland display:
#   - the start screen, the cockpit, the control panel and the about box stand where the
#     game puts them: each where it asked to be, the panel at the cockpit's top + 5220
#     and left + 5685 twips, the about box in the middle of the screen;
#   - what the cockpit, the panel and the start screen ask of the title bar: no buttons;
#     the about box: a close box only;
#   - Weston shows each window where X says it is (its pixels, compared);
#   - a key (Esc closes the about box) and clicks reach the game; "Sai do jogo" ends it.
# Then the display platform: XWayland when it is there, native Wayland without it, and the
# player's QT_QPA_PLATFORM or -platform always.
#
#   weston_test.sh PATH/TO/velorim OUTPUT_DIR
#
# Leaves OUTPUT_DIR/weston-panel.png and weston-about.png (the nested desktop with the
# control panel open, then the about box over it) to look at. Everything else lives in a
# private temporary folder, removed at the end, and every process started here is stopped
# by its PID.
set -u

game=${1:?usage: weston_test.sh PATH/TO/velorim OUTPUT_DIR}
out=${2:?usage: weston_test.sh PATH/TO/velorim OUTPUT_DIR}
width=1024 # the nested desktop; the game picks its scale from it
height=768
wait_s=${VELORIM_WESTON_WAIT:-40} # the longest any one step may take on a loaded machine

missing=()
need() { command -v "$1" >/dev/null 2>&1 || missing+=("$1 (Debian package $2)"); }
need Xvfb xvfb
need weston weston
need Xwayland xwayland
need xdotool xdotool
need xwininfo x11-utils
need xprop x11-utils
need import imagemagick
need compare imagemagick
need convert imagemagick
if ((${#missing[@]})); then
  printf 'FAIL: missing %s\n' "${missing[@]}"
  echo "scripts/setup.sh installs them"
  exit 1
fi
[ -x "$game" ] || {
  echo "FAIL: no game at $game"
  exit 1
}
mkdir -p "$out" || exit 1

dir=$(mktemp -d "${TMPDIR:-/tmp}/velorim-weston.XXXXXX") || exit 1
chmod 0700 "$dir"
mkdir -m 0700 "$dir/run" "$dir/home"
xvfb_pid=
weston_pid=
game_pid=

. "$(dirname "$0")/../support/processes.sh"

cleanup() {
  stop_pid "$game_pid"
  stop_pid "$weston_pid" # and with it XWayland and its own clients
  stop_pid "$xvfb_pid"
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

logs() {
  local f
  for f in "$dir"/*.log; do
    [ -s "$f" ] || continue
    echo "--- ${f##*/} (last lines)"
    tail -n 25 "$f"
  done
}

fail() {
  echo "FAIL: $*"
  logs
  exit 1
}


# Nothing of the machine's own desktop or Qt settings reaches the compositor or the game.
export HOME=$dir/home XDG_RUNTIME_DIR=$dir/run
export XDG_CONFIG_HOME=$dir/home/.config XDG_CACHE_HOME=$dir/home/.cache
export XDG_DATA_HOME=$dir/home/.local/share XDG_STATE_HOME=$dir/home/.local/state
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE XDG_CURRENT_DESKTOP \
  XDG_SESSION_DESKTOP DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME \
  QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_LOGGING_RULES
export SDL_AUDIODRIVER=dummy # sounds are audio.soundcheck's business

# --- The nested desktop --------------------------------------------------------------
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp \
  3>"$dir/xvfb.display" >"$dir/xvfb.log" 2>&1 &
xvfb_pid=$!
xvfb_ready() { [ -s "$dir/xvfb.display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
until_ok "$wait_s" xvfb_ready
kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
host=:$(tr -dc 0-9 <"$dir/xvfb.display")
[ "$host" != ":" ] || fail "Xvfb gave no display number"

cat >"$dir/weston.ini" <<'EOF'
[core]
idle-time=0

[shell]
panel-position=none
locking=false
background-color=0xff2a3440
EOF
DISPLAY=$host weston --backend=x11-backend.so --use-pixman --width="$width" \
  --height="$height" --socket=wayland-velorim --xwayland --idle-time=0 \
  --config="$dir/weston.ini" --log="$dir/weston.log" >"$dir/weston-out.log" 2>&1 &
weston_pid=$!
weston_ready() {
  ! kill -0 "$weston_pid" 2>/dev/null && return 0
  [ -S "$XDG_RUNTIME_DIR/wayland-velorim" ] &&
    grep -q "xserver listening on display" "$dir/weston.log" 2>/dev/null
}
until_ok "$wait_s" weston_ready
kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start"
xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$dir/weston.log" | tail -1)
[ -n "$xwayland" ] || fail "weston started no XWayland"
# The first X client starts XWayland; Weston's X window manager then takes the screen.
wm_ready() { xprop -display "$xwayland" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; }
until_ok "$wait_s" wm_ready || fail "XWayland or Weston's X window manager did not come up"
echo "Weston on Xvfb $host, Wayland socket wayland-velorim, XWayland $xwayland"

# Where Weston's output lies on the Xvfb screen, for comparing pixels.
read -r out_x out_y < <(xwininfo -display "$host" -root -tree |
  awk '/Weston Compositor/ { split($NF, p, "+"); print p[2], p[3]; exit }')
[ -n "${out_x:-}" ] || fail "no Weston output window on $host"

# --- Looking at the game's windows on XWayland ----------------------------------------
X() { DISPLAY=$xwayland "$@"; }

# The game's windows that are on screen, one a line: ID WIDTH HEIGHT X Y (client area).
windows() {
  local visible
  visible=$(X xdotool search --onlyvisible --class '^velorim$' 2>/dev/null |
    awk '{ printf "0x%x\n", $1 }')
  [ -n "$visible" ] || return 0
  X xwininfo -root -tree | awk -v ids="$visible" '
    BEGIN { n = split(ids, a, "\n"); for (i = 1; i <= n; i++) v[a[i]] = 1 }
    /\("velorim" "velorim"\)/ && ($1 in v) {
      split($(NF - 1), g, /[x+]/); split($NF, p, "+"); print $1, g[1], g[2], p[2], p[3] }'
}

scale100= # the game's factor (1 = 15 twips a pixel) times 100, from the start screen
ipx() { echo $(($1 * scale100 / 1500)); } # twips to whole pixels, for clicks

# What windows() said when last asked (look), so that the checks of one moment agree;
# emptied by every input given to the game.
wins=
look() { wins=$(windows); }

# spot NAME: sets W=(ID WIDTH HEIGHT X Y) for the start screen, cockpit, panel or about
# box, told apart by their width in twips; fails when it is not on screen.
W=()
spot() {
  local twips line f d
  case $1 in
  start) twips=5835 ;;
  cockpit) twips=9570 ;;
  panel) twips=3210 ;;
  about) twips=5025 ;;
  esac
  [ -n "$wins" ] || look
  while read -r line; do
    read -ra f <<<"$line"
    ((${#f[@]} == 5)) || continue
    d=$((f[1] * 1500 / scale100 - twips))
    if ((d < 40 && d > -40)); then
      W=("${f[@]}")
      return 0
    fi
  done <<<"$wins"
  W=()
  return 1
}
shown() { look && spot "$1"; }
gone() { look && ! spot "$1"; }

# click NAME LEFT TOP: a real click at the given twips of the window's client area.
click() {
  spot "$1" || fail "no $1 window to click"
  X xdotool mousemove --window "${W[0]}" "$(ipx "$2")" "$(ipx "$3")" click 1
  wins=
}

# asked NAME: sets A=(X Y), the place the window asked the window manager for (its
# WM_NORMAL_HINTS); fails when it asked for none.
A=()
asked() {
  spot "$1" || return 1
  read -ra A < <(X xprop -id "${W[0]}" WM_NORMAL_HINTS |
    awk '/specified location:/ { gsub(",", ""); print $(NF - 1), $NF; exit }')
  ((${#A[@]} == 2))
}

near() { # GOT WANT: within a pixel (the game rounds each edge of a place to pixels)
  awk -v g="$1" -v w="$2" 'BEGIN { d = g - w; exit !(d <= 1.01 && d >= -1.01) }'
}

# Weston shows the window where X says it is: its pixels on Weston's output (the Xvfb
# screen) are the window's own. At most 2% of them may differ: Weston's pointer.
differ=
pixels_agree() {
  local name=$1
  look
  spot "$name" || return 1
  X import -window "${W[0]}" "$dir/$name-x.png" 2>>"$dir/import.log" || return 1
  DISPLAY=$host import -window root \
    -crop "${W[1]}x${W[2]}+$((out_x + W[3]))+$((out_y + W[4]))" +repage \
    "$dir/$name-weston.png" 2>>"$dir/import.log" || return 1
  differ=$(compare -metric AE -fuzz 8% "$dir/$name-x.png" "$dir/$name-weston.png" null: 2>&1)
  differ="${differ%% *} of $((W[1] * W[2]))"
  [[ ${differ%% *} =~ ^[0-9]+$ ]] && ((${differ%% *} * 50 <= W[1] * W[2]))
}
same_pixels() { # NAME: waits a little for Weston's next frame if need be
  local ok=0
  until_ok 10 pixels_agree "$1" || ok=1
  echo "  $1: $differ pixels differ between X and Weston's output"
  return $ok
}

# The title bar the window asks for (_MOTIF_WM_HINTS): "none" when the window manager
# may offer no close, minimise or maximise, "close" when a close box only.
buttons() {
  local hints flags fn b=
  spot "$1" || return 1
  hints=$(X xprop -id "${W[0]}" _MOTIF_WM_HINTS)
  IFS=', ' read -r flags fn _ <<<"${hints#*= }"
  [[ $flags == 0x* && $fn == 0x* ]] || {
    echo unknown
    return
  }
  if ((!(flags & 1) || (fn & 1))); then # functions unset, or all of them
    echo all
    return
  fi
  ((fn & 8)) && b+=min
  ((fn & 16)) && b+=max
  ((fn & 32)) && b+=close
  echo "${b:-none}"
}

# stays_over NAME: a dialog that stays over the game's windows, out of the task bar.
stays_over() {
  spot "$1" || return 1
  X xprop -id "${W[0]}" _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR >"$dir/props.txt" &&
    grep -q "_NET_WM_WINDOW_TYPE_DIALOG" "$dir/props.txt" &&
    grep -q "WM_TRANSIENT_FOR(WINDOW): window id" "$dir/props.txt"
}

# --- The game as a Wayland session starts it -------------------------------------------
echo "Starting velorim with WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland and DISPLAY=$xwayland"
WAYLAND_DISPLAY=wayland-velorim XDG_SESSION_TYPE=wayland DISPLAY=$xwayland \
  "$game" >"$dir/game.log" 2>&1 &
game_pid=$!

# The game runs through XWayland: its start screen is an X window.
start_ready() { [ -n "$(windows)" ] || ! kill -0 "$game_pid" 2>/dev/null; }
until_ok "$wait_s" start_ready
kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start-up"
look
read -r _ start_w _ <<<"$wins"
[ -n "${start_w:-}" ] || fail "no window of the game on XWayland: it did not run through XWayland"
scale100=$((((start_w * 1500 * 4 + 5835 * 50) / (5835 * 100)) * 25)) # in quarters
echo "Start screen on XWayland; the game's scale is $((scale100 / 100)).$((scale100 % 100))" \
  "on a ${width}x${height} desktop"

errors=0
check() { # WHAT COMMAND...
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "NOT OK: $what"
    errors=$((errors + 1))
  fi
}

# Each window's place, as the game's rules give it in twips of the screen, in pixels.
read -r start_x start_y about_x about_y cockpit_x cockpit_y panel_dx panel_dy < <(
  awk -v w="$width" -v h="$height" -v f="$scale100" 'BEGIN {
    sw = w * 1500 / f; sh = h * 1500 / f; k = f / 1500
    # The cockpit load step: left (screen - 9480) / 2; top (screen - 6975) / 2 - 600, not
    # above -30 twips; and the whole window stays on the desktop.
    t = (sh - 6975) / 2 - 600; if (t < -30) t = -30; t *= k; if (t < 0) t = 0
    printf "%.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f\n", (sw - 5835) / 2 * k, (sh - 4035) / 2 * k,
      (sw - 5025) / 2 * k, (sh - 5145) / 2 * k, (sw - 9480) / 2 * k, t, 5685 * k, 5220 * k
  }')

# A window stands where it asked to be when its client area lies as far from the place
# it asked for as every other window's does (one frame, drawn by Weston, for all). Weston
# maps a new X window first and moves it to its place a moment later: until then this
# fails, and placed() waits for it.
frame=
seen=
at_place() { # NAME WANT_X WANT_Y
  local name=$1 dx dy
  look
  asked "$name" || return 1
  dx=$((W[3] - A[0]))
  dy=$((W[4] - A[1]))
  seen="$name: asked for ${A[*]}, client area at ${W[3]} ${W[4]}"
  ((dx >= 0 && dy >= 0 && dx <= 40 && dy <= 80)) || return 1
  [ -n "$frame" ] || frame="$dx $dy"
  [ "$dx $dy" = "$frame" ] && near "${A[0]}" "$2" && near "${A[1]}" "$3"
}
placed() { # NAME WANT_X WANT_Y
  local ok=0
  until_ok "$wait_s" at_place "$@" || ok=1
  echo "  $seen"
  return $ok
}

check "the start screen stands in the middle of the screen ($start_x, $start_y)" \
  placed start "$start_x" "$start_y"
check "the start screen's title bar has no buttons" [ "$(buttons start)" = none ]
check "Weston shows the start screen where X has it" same_pixels start

click start 660 1672 # "Inicia"
until_ok "$wait_s" shown cockpit || fail "a click on \"Inicia\" opened no cockpit"
until_ok "$wait_s" gone start || fail "the start screen stayed open under the cockpit"
check "the cockpit stands where its load step puts it ($cockpit_x, $cockpit_y)" \
  placed cockpit "$cockpit_x" "$cockpit_y"
check "the cockpit's title bar has no buttons" [ "$(buttons cockpit)" = none ]

click cockpit 8167 6697 # "Controle Geral"
until_ok "$wait_s" shown panel || fail "a click on \"Controle Geral\" opened no control panel"
X xdotool mousemove 2 2 # no hover look changes the panel while it is compared
asked cockpit || fail "the cockpit asked for no place"
panel_x=$(awk -v c="${A[0]}" -v d="$panel_dx" 'BEGIN { print c + d }')
panel_y=$(awk -v c="${A[1]}" -v d="$panel_dy" 'BEGIN { print c + d }')
check "the control panel opens over the cockpit at its top + 5220 and left + 5685 twips ($panel_x, $panel_y)" \
  placed panel "$panel_x" "$panel_y"
check "the control panel's title bar has no buttons" [ "$(buttons panel)" = none ]
check "the control panel stays over the game's windows" stays_over panel
check "Weston shows the control panel where X has it" same_pixels panel
DISPLAY=$host import -window root "$out/weston-panel.png" 2>>"$dir/import.log" ||
  fail "no screenshot of the nested desktop"

click panel 2235 675 # the picture button
until_ok "$wait_s" shown about || fail "a click on the panel's picture button opened no about box"
check "the about box stands in the middle of the screen ($about_x, $about_y)" \
  placed about "$about_x" "$about_y"
check "the about box's title bar has a close box only" [ "$(buttons about)" = close ]
check "the about box stays over the game's windows" stays_over about
X xdotool mousemove 2 2
check "Weston shows the about box where X has it" same_pixels about
DISPLAY=$host import -window root "$out/weston-about.png" 2>>"$dir/import.log" ||
  fail "no screenshot of the nested desktop"
bright=$(convert "$out/weston-about.png" -colorspace Gray -format '%[fx:mean]' info:)
check "the nested desktop is lit (screenshots $out/weston-panel.png, weston-about.png)" \
  awk -v m="$bright" 'BEGIN { exit !(m > 0.05) }'

X xdotool key Escape # the about box's cancel button
wins=
check "Esc, a real key, closes the about box" until_ok "$wait_s" gone about
click panel 862 780 # "Finalizar"
check "\"Finalizar\" closes the panel and the cockpit" until_ok "$wait_s" gone cockpit
check "the start screen comes back" until_ok "$wait_s" shown start
click start 660 2347 # "Sai do jogo"
ended() { ! kill -0 "$game_pid" 2>/dev/null; }
if until_ok "$wait_s" ended; then
  wait "$game_pid"
  status=$?
  game_pid=
  check "\"Sai do jogo\" ends the game (exit status $status)" [ "$status" -eq 0 ]
else
  check "\"Sai do jogo\" ends the game" false
fi

# --- The display platform --------------------------------------------------------------
# run_to_first_paint WANT WHAT ENV... [-- ARGS...]: the game up to its first painted start
# screen, which Qt platform plugin Qt loaded.
run_to_first_paint() {
  local want=$1 what=$2 envs=() args=() log got
  shift 2
  while (($#)) && [ "$1" != -- ]; do
    envs+=("$1")
    shift
  done
  (($#)) && shift && args=("$@")
  log=$dir/first-paint.log
  env "${envs[@]}" VELORIM_QUIT_AFTER_FIRST_PAINT=1 QT_LOGGING_RULES='qt.qpa.plugin.debug=true' \
    timeout "$wait_s" "$game" "${args[@]}" >"$log" 2>&1
  got=$(sed -n 's/.*Successfully loaded Qt platform plugin "\([^"]*\)".*/\1/p' "$log" | tail -1)
  if grep -q "^first paint" "$log" && [ "$got" = "$want" ]; then
    echo "ok: $what: $want"
  else
    echo "NOT OK: $what: wanted $want, Qt loaded \"$got\"; its output:"
    tail -n 15 "$log"
    errors=$((errors + 1))
  fi
}
session=(WAYLAND_DISPLAY=wayland-velorim XDG_SESSION_TYPE=wayland)
# (The game above ran through XWayland: its windows were X windows.)
run_to_first_paint wayland "a Wayland session without XWayland still runs it, natively" \
  "${session[@]}"
run_to_first_paint wayland "the player's QT_QPA_PLATFORM wins" \
  "${session[@]}" DISPLAY="$xwayland" QT_QPA_PLATFORM=wayland
run_to_first_paint wayland "the player's -platform wins" \
  "${session[@]}" DISPLAY="$xwayland" -- -platform wayland

if ((errors)); then
  logs
  echo "FAIL: $errors check(s) did not hold (see above)"
  exit 1
fi
echo "PASSED: the game's windows stand where it puts them on Weston, through XWayland"
