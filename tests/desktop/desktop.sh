#!/usr/bin/env bash
# The real game where players play: a private Xvfb of the given size, with no window
# manager or with openbox, driven by real input (xdotool). One check a run:
#
#   tooltips  the pointer rests on every control that has a tooltip (the start screen's
#             link, then every one of the cockpit's; on the larger screens a sample): the
#             tooltip shows and the game lives on; the flight then replays headless
#   flight    one flight through every window and box: each wholly on the screen with its
#             frame; "Controle Geral" stays above the cockpit after clicks all over the
#             cockpit, the about box above the panel, F1's help above the cockpit; the
#             flight (F1, "Ajuda", the about box) replays headless. At 1366x768 also the
#             Diário de bordo: F2 opens it on the screen, Esc closes it; under openbox
#             first a death's box (the log overflowing, its flight replayed)
#   replay    a short flight replayed in the windows says what it is (REPRODUÇÃO 1×, 2×,
#             PAUSA, FIM DA REPRODUÇÃO — Esc sai) and Esc leaves it with status 0; at
#             1366x768 also: a window destroyed by another program ends the game with
#             status 0, a box the game closes itself does not
#   language  with LANG=en_US.UTF-8 the start screen, the Diário de bordo, the cockpit and
#             F1's help box read English; with LANG=C the start screen and the cockpit
#             read Portuguese
#   fits      on small logical screens (200 %, 300 dpi, 640x480) the cockpit fits with room
#             for a title bar
#
# What a player would meet is reported as "FAIL: ..." in the player's terms, with a
# picture of the screen beside the test's output; the check goes on where it can.
#
#   desktop.sh CHECK none|openbox WIDTHxHEIGHT VELORIM VELORIM_SIM VELORIM_DESKTOP_MAP
#              VELORIM_DESKTOP_WINDOWS
check=${1:?usage: desktop.sh CHECK none|openbox WIDTHxHEIGHT VELORIM VELORIM_SIM MAP WINDOWS}
wm_arg=${2:?} size=${3:?} game=${4:?} sim=${5:?} map=${6:?} xwin=${7:?}
check_name=desktop.$check.$wm_arg.$size
. "$(dirname "$0")/lib.sh"

# --- Shared steps -------------------------------------------------------------------

# The start screen on a fresh desktop, its controls mapped.
open_start() {
  start_x "$size"
  start_wm "$wm_arg"
  start_game
  load_map
  start_id=$(wait_window Form3)
}
# "Inicia": the cockpit, loaded.
open_cockpit() {
  click Form3 Command1
  cockpit_id=$(wait_window Form1 "$wait_s" "no cockpit came after a click on \"Inicia\"")
}
open_panel() {
  click Form1 Command7
  panel_id=$(wait_window Form2 "$wait_s" "no control panel came after a click on \"Controle Geral\"")
}
# wait_box WHAT: the one box of the game now up.
wait_box() {
  until_ok "$wait_s" eval '[ -n "$(box_ids)" ]' || fail "$1 did not appear"
  box_ids | head -1
}
# close_box ID WHAT: Return on the box closes it.
close_box() {
  key_to "$1" Return
  until_ok "$wait_s" eval '! box_ids | grep -qx "$1"' || fail "$2 did not close on Return"
}
# "Finalizar" on the panel: the flight ends and is kept; the start screen is back.
finalizar() {
  [ -n "$(window_id Form2)" ] || open_panel
  click Form2 Command3
  until_ok "$wait_s" eval '[ -z "$(window_id Form1)" ]' || fail "\"Finalizar\" left the cockpit open"
  until_ok "$wait_s" eval '[ -n "$(newest_flight)" ]' || fail "no flight was kept after \"Finalizar\""
}
# free_points ID [OVER...]: points all over a window (its corners, its middle, a grid
# between), leaving out those under the windows OVER.
free_points() {
  local all
  all=$(windows)
  awk -v id="$1" -v over=" ${*:2} " '
    {x[$1] = $3; y[$1] = $4; w[$1] = $5; h[$1] = $6}
    END {
      for (j = 0; j <= 4; j++) for (i = 0; i <= 4; i++) {
        px = x[id] + 3 + int((w[id] - 7) * i / 4); py = y[id] + 3 + int((h[id] - 7) * j / 4)
        covered = 0
        for (o in x) if (index(over, " " o " ") && px >= x[o] && px < x[o] + w[o] &&
                         py >= y[o] && py < y[o] + h[o]) covered = 1
        if (!covered) print px, py
      }
    }' <<<"$all"
}
sai_do_jogo() {
  click Form3 Command2
  wait_game_end 15 || fail "the game did not end after \"Sai do jogo\""
  [ "$game_status" -eq 0 ] || fail "\"Sai do jogo\" ended the game with status $game_status"
}

# --- Tooltips -------------------------------------------------------------------------

# rest_on WINDOW NAME [INDEX]: the pointer rests on the control until its tooltip shows,
# then a while longer; the game must live through it.
rest_on() {
  local p px py tip= tx ty tw th
  p=$(point "$@") || exit 1
  read -r px py <<<"$p"
  xdotool mousemove --sync "$px" "$py"
  # The tooltip: a window of the game's that no window manager frames, next to the pointer.
  near_tip() {
    local line
    while read -r line; do
      read -r tip _ tx ty tw th _ <<<"$line"
      ((tx <= px + 40 && tx + tw >= px - 40 && ty <= py + 60 && ty + th >= py - 60)) && return 0
    done < <(windows | awk '$2 == 1')
    tip=
    ! alive
  }
  until_ok 5 near_tip
  died_resting "$1" "$2" "$([ -n "$tip" ] && echo "as its tooltip showed" || echo "before its tooltip showed")"
  [ -n "$tip" ] || {
    problem "no tooltip showed while the pointer rested on $(describe "$1") $2 for 5 s"
    return
  }
  # Long enough for whatever the tooltip's window brings to arrive.
  sleep "${linger:-0.1}"
  died_resting "$1" "$2" "while its tooltip showed"
  note "the tooltip of $(describe "$1") $2 shows at $tx,$ty (${tw}x$th)"
}
# died_resting WINDOW NAME WHEN: fails when the game has ended.
died_resting() {
  alive && return 0
  wait "$game_pid" 2>/dev/null
  local status=$?
  game_pid=
  fail "resting the pointer on $(describe "$1") $2 ended the game (status $status) $3: the player loses the flight to a tooltip"
}
# controls_with_tooltips WINDOW: "NAME INDEX" of each shown control with a tooltip; on the
# larger screens the first and every seventh.
controls_with_tooltips() {
  awk -v w="$1" -v all="$([ "$size" = 1366x768 ] && echo 1)" \
    '$1 == "control" && $2 == w && $10 == 1 && $9 == 1 && (all || n++ % 7 == 0) {print $3, $4}' <<<"$map_lines"
}

check_tooltips() {
  open_start
  # Tooltips show in the active window only: a click on the start screen's background
  # makes it active where no window manager does.
  # shellcheck disable=SC2046
  click_at $(free_points "$start_id" | head -1)
  local n=0 name index
  while read -r name index; do
    linger=1 rest_on Form3 "$name" "$index"
    n=$((n + 1))
  done < <(controls_with_tooltips Form3)
  ((n > 0)) || fail "the map lists no control with a tooltip on the start screen"
  open_cockpit
  # shellcheck disable=SC2046
  click_at $(free_points "$cockpit_id" | head -1)
  n=0
  while read -r name index; do
    linger=$([ $n -eq 0 ] && echo 1) rest_on Form1 "$name" "$index"
    n=$((n + 1))
  done < <(controls_with_tooltips Form1)
  ((n > 0)) || fail "the map lists no control with a tooltip in the cockpit"
  sleep 1
  alive || fail "the game ended after the tooltips of the cockpit"
  note "$n tooltips of the cockpit showed; the game lives"
  finalizar
  replays_headless "$(newest_flight)" "the flight with every tooltip"
  sai_do_jogo
}

# --- A flight through every window and box ---------------------------------------------

# keeps_above UPPER LOWER WHAT: clicks at each point (x y) read from the input, and after
# each the upper window must still be above the lower. Puts it back on top when not, so
# that the flight can go on.
keeps_above() {
  local upper=$1 lower=$2 what=$3 x y
  above "$upper" "$lower" || problem "$what is not above its window even before any click"
  while read -r x y; do
    xdotool mousemove --sync "$x" "$y" click 1
    sleep 0.15 # the window manager's answer to the click
    alive || fail "the game ended after a click at $x,$y"
    if ! above "$upper" "$lower"; then
      problem "$what went under its window after a click at $x,$y: the player faces a window that takes no input, and nothing shows the way back"
      # Back on top as the player would bring it (Alt+Tab), so that the flight goes on.
      [ "$wm" = openbox ] && xdotool windowactivate "$upper" 2>/dev/null
      xdotool windowraise "$upper"
      until_ok 3 above "$upper" "$lower" || fail "$what could not be brought back above its window"
      return
    fi
  done
  note "$what stays above its window after clicks all over it"
}
close_about() {
  click frmAbout cmdOK
  until_ok "$wait_s" eval '[ -z "$(window_id frmAbout)" ]' || fail "the about box did not close on OK"
}
# A click on the panel's background closes it: back to the cockpit.
close_panel() {
  click_at $(free_points "$panel_id" | head -1)
  until_ok "$wait_s" eval '[ -z "$(window_id Form2)" ]' ||
    fail "a click on the control panel's background did not close it"
}

check_flight() {
  # On the larger screens the same stacking with fewer clicks: the scale changes places,
  # not the order of the windows.
  local every=1
  [ "$size" = 1366x768 ] || every=2
  open_start
  on_screen "$start_id" "the start screen"
  open_cockpit
  on_screen "$cockpit_id" "the cockpit"
  click Form1 Command8 # eject
  key_to "$cockpit_id" space
  key_to "$cockpit_id" F1
  local box
  box=$(wait_box "F1's help box")
  on_screen "$box" "F1's help box"
  keeps_above "$box" "$cockpit_id" "F1's help box" < <(free_points "$cockpit_id" "$box" | awk -v k=$((5 * every)) 'NR % k == 1')
  close_box "$box" "F1's help box"
  open_panel
  on_screen "$panel_id" "the control panel"
  keeps_above "$panel_id" "$cockpit_id" "the control panel" < <(free_points "$cockpit_id" "$panel_id" | awk -v k=$((4 * every)) 'NR % k == 1')
  click Form2 Command2
  box=$(wait_box "the help box of \"Ajuda\"")
  on_screen "$box" "the help box of \"Ajuda\""
  close_box "$box" "the help box of \"Ajuda\""
  click Form2 Image1
  local about_id
  about_id=$(wait_window frmAbout "$wait_s" "no about box came from the panel's icon")
  on_screen "$about_id" "the about box"
  keeps_above "$about_id" "$panel_id" "the about box" < <(free_points "$panel_id" "$about_id" | awk -v k=$((4 * every)) 'NR % k == 1')
  keeps_above "$about_id" "$cockpit_id" "the about box" < <(free_points "$cockpit_id" "$about_id" "$panel_id" | awk -v k=$((6 * every)) 'NR % k == 1')
  close_about
  finalizar
  replays_headless "$(newest_flight)" "the flight with F1, \"Ajuda\", the about box and clicks behind them"
  [ "$size" = 1366x768 ] || {
    finish
    exit
  }
  # A death: "GSR" on and off until the log overflows and the pod explodes; its box
  # framed by the window manager.
  if [ "$wm" = openbox ]; then
    open_cockpit
    local p i
    p=$(point Form1 Command6)
    # shellcheck disable=SC2086
    xdotool mousemove --sync $p
    for ((i = 0; i < 120; i++)); do
      [ -n "$(box_ids)" ] && break
      xdotool click --repeat 10 --delay 3 1
    done
    box=$(wait_box "the death's box after the log overflowed")
    on_screen "$box" "the death's box"
    close_box "$box" "the death's box"
    until_ok "$wait_s" eval '[ -z "$(window_id Form1)" ]' || fail "the cockpit stayed open after the death"
    replays_headless "$(newest_flight)" "the flight that ended in the log's explosion"
  fi

  # The Diário de bordo: F2 on the start screen (opened anew after the game) opens it,
  # Esc closes it.
  start_id=$(wait_window Form3)
  key_to "$start_id" F2
  until_ok "$wait_s" eval '[ -n "$(box_ids)" ]' || fail "F2 on the start screen opened no Diário de bordo"
  local debrief
  debrief=$(box_ids | head -1)
  note "F2 opened the Diário de bordo"
  on_screen "$debrief" "the Diário de bordo"
  key_to "$debrief" Escape
  if until_ok 5 eval '! box_ids | grep -qx "$debrief"'; then
    alive || fail "the game ended when the Diário de bordo closed"
    note "Esc closed the Diário de bordo"
    sai_do_jogo
  else
    problem "Esc does not close the Diário de bordo"
  fi
}

# ocr ID [LANG [dark|amber]]: the text of a window, as tesseract reads it (in Portuguese
# unless told). dark: light text on a dark window, read in negative. amber: only what is
# painted in the signs' amber (the pause and replay signs write in 250,200,70), so that a
# sign reads at once and alone, without the rest of a busy cockpit.
ocr() {
  local x y w h
  read -r x y w h < <(geometry "$1")
  [ -n "$w" ] || return 1
  # From the whole screen: grabbing a window that goes away meanwhile can hang.
  timeout 20 import -window root -crop "${w}x$h+$x+$y" +repage "$dir/ocr.png" 2>/dev/null || return 1
  # Large windows read as well at half size, twice as fast.
  if [ "${3:-}" = amber ]; then
    convert "$dir/ocr.png" -fuzz 15% -transparent "rgb(250,200,70)" -alpha extract "$dir/ocr.png"
  fi
  if ((w > 2000)); then convert "$dir/ocr.png" -resize 50% "$dir/ocr.png"; fi
  if [ "${3:-}" = dark ]; then
    convert "$dir/ocr.png" -colorspace gray -negate -threshold 60% "$dir/ocr.png"
  fi
  # One thread: on a busy machine tesseract's threads only wait for each other.
  OMP_THREAD_LIMIT=1 timeout 30 tesseract "$dir/ocr.png" - -l "${2:-por}" 2>/dev/null | tr -s '\n' ' '
}
# sign_reads ID|top REGEX WHAT [SECONDS]: the window (or the game's window on top) shows
# the sign within a few seconds (or SECONDS).
sign_reads() {
  local text
  shows() {
    local id=$1
    [ "$id" = top ] && id=$(top_window)
    text=$(ocr "$id" por amber)
    grep -Eqi "$2" <<<"$text"
  }
  until_ok "${4:-5}" shows "$1" "$2" || {
    problem "the replay shows no sign \"$3\" in its window (read there: \"${text:0:160}...\"): without a title bar nothing tells the player that this is a replay, at what speed, paused or ended"
    return 1
  }
  note "the replay's sign reads \"$3\""
}
# replay_key ID KEY...: keys for the replay, where a player's keys go: to the box the
# replay shows (F1's help comes up again early in this flight), else to the window. The
# window under a box takes no key; the box passes the replay's keys on.
replay_key() {
  local to
  to=$(box_ids | head -1)
  key_to "${to:-$1}" "${@:2}"
}
top_window() {
  local id
  id=$(window_id Form1) || id=$(window_id Form3)
  echo "$id"
}

# destroyed ID WHAT LIMIT_MS: that window destroyed from outside (xdotool windowclose, as a
# desktop tearing it down does); the game must end with 0 within the limit.
destroyed() {
  local t0 t1
  t0=$(date +%s%3N)
  xdotool windowclose "$1"
  wait_game_end 10 || fail "the game still runs 10 s after its $2 window was destroyed"
  t1=$(date +%s%3N)
  [ "$game_status" -eq 0 ] || fail "the game ended with $game_status after its $2 window was destroyed"
  note "$2 destroyed: the game ended with 0 in $((t1 - t0)) ms"
  (((t1 - t0) < $3)) || fail "ending took $((t1 - t0)) ms (limit $3 ms)"
}

# --- A replay in the windows, and windows destroyed from outside -----------------------

check_replay() {
  open_start
  open_cockpit
  local t0=$EPOCHREALTIME
  click Form1 Command8 # eject
  key_to "$cockpit_id" space space
  key_to "$cockpit_id" F1
  close_box "$(wait_box "F1's help box")" "F1's help box"
  # Long enough in game time for the replay's signs to be read one after the other (a
  # larger window takes longer to read).
  local hold=11
  [ "$size" = 1366x768 ] || hold=16
  sleep "$(awk -v t0="$t0" -v now="$EPOCHREALTIME" -v hold="$hold" \
    'BEGIN {r = hold - (now - t0); print (r > 0 ? r : 0)}')"
  finalizar
  local flight id
  flight=$(newest_flight)
  replays_headless "$flight" "the flight with F1's help"
  sai_do_jogo

  # The same flight replayed in the windows: its speed, its pause and its end.
  start_game --replay "$flight"
  until_ok "$wait_s" eval '[ -n "$(window_id Form1)" ]' || fail "the replay opened no cockpit"
  id=$(window_id Form1)
  # The first sign comes with the window's first paint, which a busy machine delays most
  # at 4K, where one reading of the screen alone can take five seconds.
  sign_reads "$id" 'REPRODU.{1,3}O *1 *[×xX]' "REPRODUÇÃO 1×" 15
  replay_key "$id" 2
  sign_reads "$id" 'REPRODU.{1,3}O *2 *[×xX]' "REPRODUÇÃO 2×"
  replay_key "$id" p
  sign_reads "$id" 'PAUSA' "PAUSA"
  replay_key "$id" p 8
  # The end comes when the replay has played the flight out: on a busy machine a large
  # window's replay falls behind its speed, so this sign may take longer than the others.
  sign_reads top 'FIM DA REPRODU' "FIM DA REPRODUÇÃO — Esc sai" 30
  key_to "$(top_window)" Escape
  wait_game_end 10 || fail "Esc at the replay's end did not leave it"
  [ "$game_status" -eq 0 ] || fail "Esc left the replay with status $game_status"
  note "Esc left the replay with status 0"
  [ "$size" = 1366x768 ] || return 0

  # A window destroyed by another program (xdotool windowclose, as a desktop tearing it
  # down does) ends the game with status 0. Right after start-up the game still prepares
  # the cockpit's Earth in the background, and waits for it before it ends.
  start_game
  start_id=$(wait_window Form3)
  destroyed "$start_id" "start screen" 8000
  start_game
  start_id=$(wait_window Form3)
  open_cockpit
  # The windows the game destroys itself are no request to quit: the help box comes and
  # goes, and the game plays on.
  key_to "$cockpit_id" F1
  close_box "$(wait_box "F1's help box")" "F1's help box"
  sleep 1
  alive || fail "the game ended when its help box closed"
  destroyed "$cockpit_id" cockpit 2000
}

# --- Small logical screens --------------------------------------------------------------

# fits SCREEN RATIO ENV...: under those settings the cockpit lies wholly on the screen,
# with room left for a frame and title bar (the game's guess of 16 x 48, times the
# desktop's scale).
fits() {
  local screen=$1 ratio=$2 x y w h sw sh
  shift 2
  stop_pid "$game_pid"
  start_x "$screen"
  start_wm "$wm_arg"
  sw=$screen_w sh=$screen_h
  env "$@" "$game" >"$dir/game.log" 2>&1 &
  game_pid=$!
  until_ok "$wait_s" eval '[ -n "$(managed_ids)" ] || ! alive'
  start_id=$(managed_ids | head -1)
  [ -n "$start_id" ] || fail "no start screen on $screen with $*"
  key_to "$start_id" Return
  until_ok "$wait_s" eval '[ -n "$(managed_ids | grep -vx "$start_id")" ]' ||
    fail "no cockpit after Return on $screen with $*"
  read -r x y w h < <(geometry "$(managed_ids | grep -vx "$start_id" | head -1)")
  note "$screen with $*: cockpit ${w}x${h} at $x,$y"
  ((x >= 0 && y >= 0 && x + w <= sw && y + h <= sh)) || fail "the cockpit leaves the $screen screen with $*"
  ((w + 16 * ratio <= sw && h + 48 * ratio <= sh)) ||
    fail "no room for a title bar around the ${w}x${h} cockpit on $screen with $*"
  stop_pid "$game_pid"
  game_pid=
}

# --- The language the game speaks ------------------------------------------------------

# reads ID LANG REGEX WHAT [dark]: the window reads REGEX (tesseract in LANG) within a few
# seconds.
reads() {
  local text
  says() {
    text=$(ocr "$1" "$2" "${5:-}")
    grep -Eq "$3" <<<"$text"
  }
  until_ok 5 says "$1" "$2" "$3" "$4" "${5:-}" || {
    problem "$4 does not read \"$3\" (read there: \"${text:0:160}...\")"
    return 1
  }
  note "$4 reads \"$3\""
}

check_language() {
  unset LANGUAGE LC_ALL LC_MESSAGES
  export LANG=en_US.UTF-8
  open_start
  reads "$start_id" eng 'Harder.*Quit' "the start screen under LANG=en_US.UTF-8"
  key_to "$start_id" F2
  until_ok "$wait_s" eval '[ -n "$(box_ids)" ]' || fail "F2 on the start screen opened no flight log"
  local box
  box=$(box_ids | head -1)
  reads "$box" eng 'No fl?i?ghts recorded yet' "the flight log (Diário de bordo)" dark
  key_to "$box" Escape
  until_ok "$wait_s" eval '! box_ids | grep -qx "$box"' || fail "Esc did not close the flight log"
  open_cockpit
  reads "$cockpit_id" eng 'Main Control' "the cockpit"
  click Form1 Command8 # eject
  key_to "$cockpit_id" F1
  box=$(wait_box "F1's help box")
  reads "$box" eng 'main engine' "F1's help box"
  close_box "$box" "F1's help box"
  stop_pid "$game_pid"
  game_pid=
  export LANG=C
  start_game
  start_id=$(wait_window Form3)
  reads "$start_id" por 'dificuldade.*Sai do jogo' "the start screen under LANG=C"
  open_cockpit
  # Two of its Portuguese texts, either will do: tesseract misreads the button's bold
  # caption now and then on a busy machine (English: "Main Control", "Air tanks").
  reads "$cockpit_id" por 'Controle *Geral|Tanques de ar' "the cockpit under LANG=C"
}

check_fits() {
  fits 1366x768 2 QT_SCALE_FACTOR=2
  fits 1920x1080 3 QT_FONT_DPI=300
  fits 640x480 1
}

case $check in
tooltips | flight | replay | fits | language) "check_$check" ;;
*)
  echo "FAIL: no check named $check"
  exit 2
  ;;
esac
finish
