# shellcheck shell=bash
# Sourced by the checks that drive the real program with xdotool on a private X display:
#   start_real_window SHOTS   starts Xvfb, the window manager if any, and the program, and
#                             makes the folder SHOTS for the screenshots.
# VORMALINE names the program (default build/vormaline); a .exe runs under wine, in the prefix
# WINEPREFIX names. VORMALINE_WM names a window manager to run first (default none: the window
# and its boxes must then take the keyboard by themselves, and no one places the window).
# Points are given in the window's client area, wherever the window manager put it; the pointer
# rests at the screen's corner, so that without a window manager a key reaches the window only
# when it holds the keyboard focus.
program=${VORMALINE:-build/vormaline}
window_manager=${VORMALINE_WM:-}
[ -f "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }
scripts/install-deps real-window

workdir=$(mktemp -d)
pid="" xvfb_pid="" wm_pid=""
cleanup() {
  local status=$? process
  for process in "$pid" "$wm_pid" "$xvfb_pid"; do
    if [ -n "$process" ]; then kill "$process" 2>/dev/null || true; fi
  done
  wait 2>/dev/null || true
  if [ "$status" != 0 ] && [ -s "$workdir/program.log" ]; then
    echo "The program's output:" >&2
    cat "$workdir/program.log" >&2
  fi
  rm -rf "$workdir"
}
trap cleanup EXIT
. scripts/xvfb.sh

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Waits up to ten seconds for a condition; a loaded machine only makes a check slower.
wait_for() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}
# The first window Wine shows in a prefix can take a quarter of a minute: up to one minute.
wait_for_window() {
  for _ in $(seq 6); do wait_for window_shown && return 0; done
  return 1
}

start_real_window() {
  shots=$1
  mkdir -p "$shots"
  start_xvfb 1024x768x24 "$workdir"
  screen_width=1024 screen_height=768
  rest_pointer
  if [ -n "$window_manager" ]; then
    $window_manager >"$workdir/wm.log" 2>&1 &
    wm_pid=$!
    wait_for window_manager_ready || fail "$window_manager did not start"
  fi
  case "$program" in
    *.exe) wine "$program" >"$workdir/program.log" 2>&1 & ;;
    *) "$program" >"$workdir/program.log" 2>&1 & ;;
  esac
  pid=$!
}
window_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

main_window() { xdotool search --onlyvisible --name '^Vormaline - ' 2>/dev/null | head -n 1; }
box() { xdotool search --onlyvisible --name '^Message de Vormaline$' 2>/dev/null | head -n 1; }
window_shown() { [ -n "$(main_window)" ]; }
title() { xdotool getwindowname "$(main_window)"; }
title_has() { [[ $(title) == *"$1"* ]]; }
box_open() { [ -n "$(box)" ]; }
box_closed() { ! box_open; }
# The window that holds the keyboard focus is the one named.
has_keyboard() { [ -n "$1" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
window_has_keyboard() { has_keyboard "$(main_window)"; }
box_has_keyboard() { has_keyboard "$(box)"; }
alive() { kill -0 "$pid" 2>/dev/null; }
ended() { ! alive; }

# A window's client area on the screen: X, Y, WIDTH and HEIGHT. (xdotool getwindowgeometry
# counts the frame of a reparenting window manager twice.)
place_of() {
  [ -n "$1" ] || return 1
  eval "$(xwininfo -id "$1" | awk -F: '
    /Absolute upper-left X/ { print "X=" $2 } /Absolute upper-left Y/ { print "Y=" $2 }
    /^ *Width/ { print "WIDTH=" $2 } /^ *Height/ { print "HEIGHT=" $2 }' | tr -d ' ')"
}
window_place() { wait_for window_shown && place_of "$(main_window)"; }
rest_pointer() { xdotool mousemove $((screen_width - 1)) $((screen_height - 1)); }
# Clicks a point of the window, then takes the pointer off it.
click() {
  window_place
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
  rest_pointer
}
# Clicks the middle of the open box's button on its lower right, where its OK sits.
click_box_ok() {
  place_of "$(box)"
  xdotool mousemove $((X + WIDTH - 50)) $((Y + HEIGHT - 24)) click 1
  rest_pointer
}
# A part of the window: name, width, height, left, top.
shot() {
  window_place
  import -window root -crop "$2x$3+$((X + $4))+$((Y + $5))" +repage "$shots/$1.png"
}
differing_pixels() { compare -metric AE "$shots/$1.png" "$shots/$2.png" /dev/null 2>&1 || true; }
