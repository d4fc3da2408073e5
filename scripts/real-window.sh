# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by every script that runs the program, or another X client, on a private X display.
# Sourcing it makes the scratch folder $workdir and sets the cleanup, which at the end ends the
# program, the window manager and Xvfb, runs what at_exit added, shows the program's output when
# the script failed, and removes $workdir.
#   need_tools [COMMAND...]   Xvfb, xdotool and the other commands below, and these: when one is
#                             missing, installs the group real-window of scripts/deps.txt (the
#                             script installs its other groups itself), or under CTest
#                             (VORMALINE_SKIP_MISSING=1) ends the script as skipped, status 77
#   start_display [SCREEN]    Xvfb (default screen 1024x768x24), then the window manager
#                             VORMALINE_WM if any (default none: the window and its boxes must
#                             take the keyboard by themselves, and no one places the window)
#   read_places               the window's places and titles, from the form itself (below)
#   prepare_real_window [--screen SCREEN] [COMMAND...]
#                             the three above, which every script that runs the real window
#                             calls first: need_tools COMMAND..., start_display SCREEN,
#                             read_places
#   start_program [WRAPPER...] the program, run by WRAPPER if given, $pid; its output in
#                             $workdir/program.log
#   stop_program              ends the program $pid and waits until it has gone
#   at_exit COMMAND           a command for the cleanup, run before the display ends
# VORMALINE names the program (default build/vormaline); a .exe runs under wine, in the prefix
# WINEPREFIX names. The program gets the X display whatever QT_QPA_PLATFORM says.
#
# The places come from the tool window_facts, in the tools/ folder of the program's build
# (VORMALINE_WINDOW_FACTS names another), which the harness does not build: "click_on Button1"
# clicks the middle of Button1 as the form places it, and "wait_for title_starts GameCaption" waits for the caption
# that texts.h builds; "window_facts solution" prints where to click to play the stored solution.
# Points are given in the window's client area, wherever the window manager put it; the pointer
# rests at the screen's corner, so that without a window manager a key reaches the window only
# when it holds the keyboard focus (type_keys waits for that).

program=${VORMALINE:-build/vormaline}
window_manager=${VORMALINE_WM:-}
workdir=$(mktemp -d)
pid="" xvfb_pid="" wm_pid=""
exit_commands=()
at_exit() { exit_commands+=("$1"); }

cleanup() {
  local status=$? process command
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  for command in "${exit_commands[@]}"; do eval "$command" || true; done
  for process in "$wm_pid" "$xvfb_pid"; do
    if [ -n "$process" ]; then kill "$process" 2>/dev/null || true; fi
  done
  wait 2>/dev/null || true
  if [ "$status" != 0 ] && [ "$status" != 77 ] && [ -s "$workdir/program.log" ]; then
    echo "The program's output:" >&2
    cat "$workdir/program.log" >&2
  fi
  rm -rf "$workdir"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

missing_tools() {
  local tool wine=""
  case "$program" in *.exe) wine=wine ;; esac
  for tool in Xvfb xdotool xwininfo xprop import compare identify python3 $wine "$@"; do
    command -v "$tool" >/dev/null || printf ' %s' "$tool"
  done
}
need_tools() {
  local missing
  missing=$(missing_tools "$@")
  [ -z "$missing" ] && return
  if [ -n "${VORMALINE_SKIP_MISSING:-}" ]; then
    echo "skipped: no$missing here (scripts/install-deps real-window)"
    exit 77
  fi
  scripts/install-deps real-window
  missing=$(missing_tools "$@")
  [ -z "$missing" ] || fail "no$missing here"
}

# --- The display ---------------------------------------------------------

# Xvfb picks a free display itself (-displayfd), so that checks run side by side.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$workdir/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$workdir/display" ]; then
    echo "$0: Xvfb did not bring up a display. Its log:" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
  fi
  DISPLAY=":$(cat "$workdir/display")"
  export DISPLAY
  # A display can come up and still turn clients away, when another X server holds its number.
  if ! xdotool getdisplaygeometry >/dev/null 2>&1; then
    echo "$0: Xvfb brought up $DISPLAY, but clients cannot reach it. Its log:" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
  fi
}

start_display() {
  local screen=${1:-1024x768x24}
  start_xvfb "$screen"
  screen_width=${screen%%x*}
  screen_height=${screen#*x}
  screen_height=${screen_height%%x*}
  rest_pointer
  if [ -n "$window_manager" ]; then start_window_manager; fi
}
# Once in a few CI runs, under the sanitizer build's load, openbox was not there after ten
# seconds: it gets thirty, and a second start if it ended, and its log shows if it never came.
start_window_manager() {
  local attempt
  for attempt in 1 2; do
    $window_manager >"$workdir/wm.log" 2>&1 &
    wm_pid=$!
    for _ in 1 2 3; do
      wait_for window_manager_ready && return 0
      kill -0 "$wm_pid" 2>/dev/null || break
    done
    echo "$0: $window_manager not ready (start $attempt). Its log:" >&2
    cat "$workdir/wm.log" >&2
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  done
  wm_pid=""
  fail "$window_manager did not start"
}
window_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Runs a Windows program under wine, a Linux one as it is.
run_built() {
  case "$1" in
    *.exe) wine "$@" ;;
    *) "$@" ;;
  esac
}

start_program() {
  [ -f "$program" ] || { echo "no program at $program: build it first (scripts/test)" >&2; exit 2; }
  local command=("$@")
  case "$program" in *.exe) command+=(wine) ;; esac
  # Neither the platform the caller's Qt uses nor its Wayland desktop: the X display. Wine hands
  # QT_* on to a Windows program as WINEQT_*. env execs the command: $pid is its own.
  env -u QT_QPA_PLATFORM -u WINEQT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE \
    "${command[@]}" "$program" >"$workdir/program.log" 2>&1 &
  pid=$!
}

# Also a program started otherwise, whose process id the script put in $pid: it may be a child of
# another process, which leaves it a zombie until that one ends.
stop_program() {
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 100); do
    [ -e "/proc/$pid" ] || break
    [ "$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -c1)" = Z ] && break
    sleep 0.05
  done
  wait "$pid" 2>/dev/null || true
  pid=""
}

# --- The window's places and titles --------------------------------------

# shellcheck source=scripts/window-places.sh
. "$(dirname "${BASH_SOURCE[0]}")/window-places.sh"

# Runs the tool, which is not built here: when it is missing, the message says how to build it.
window_facts() {
  local build tool
  build=$(dirname "$program")
  tool=${VORMALINE_WINDOW_FACTS:-$build/tools/window_facts}
  case "$program" in *.exe) tool=${VORMALINE_WINDOW_FACTS:-$tool.exe} ;; esac
  if [ ! -f "$tool" ]; then
    echo "no $tool: build it first (cmake --build $build --target window_facts)" >&2
    exit 2
  fi
  run_built "$tool" "$@"
}

read_places() {
  window_facts places >"$workdir/places"
  read_window_places <"$workdir/places"
}

prepare_real_window() {
  local screen=""
  if [ "${1:-}" = --screen ]; then
    screen=$2
    shift 2
  fi
  need_tools "$@"
  start_display ${screen:+"$screen"}
  read_places
}

# Left, top, width and height of a control, or of a cell given as "hole ROW COLUMN".
place_of_control() {
  local name=$1
  if [ "$name" = hole ]; then name=${holes["$2 $3"]}; fi
  [ -n "${places[$name]:-}" ] || fail "the form has no control $*"
  echo "${places[$name]}"
}
# The middle of a control, "x y".
centre_of() {
  local left top width height
  read -r left top width height < <(place_of_control "$@")
  echo "$((left + width / 2)) $((top + height / 2))"
}

# A title as a regular expression that matches it alone.
title_pattern() { printf '%s' "${titles[$1]}" | sed 's/[][\.*^$?+(){}|]/\\&/g'; }

# --- Windows, boxes and the keyboard -------------------------------------

main_window() { xdotool search --onlyvisible --name "^$(title_pattern Form1)" 2>/dev/null | head -n 1; }
# A message box, and every box the program has open, the about box included.
box() { xdotool search --onlyvisible --name "^$(title_pattern kMessageTitle)\$" 2>/dev/null | head -n 1; }
boxes() {
  xdotool search --onlyvisible --name "^($(title_pattern kMessageTitle)|$(title_pattern kAboutTitle))\$" \
    2>/dev/null || true
}
window_shown() { [ -n "$(main_window)" ]; }
title() { xdotool getwindowname "$(main_window)"; }
title_is() { [ "$(title)" = "${titles[$1]}" ]; }
title_starts() { [[ $(title) == "${titles[$1]}"* ]]; }
box_open() { [ -n "$(box)" ]; }
box_closed() { ! box_open; }
# The window that holds the keyboard focus is the one named.
has_keyboard() { [ -n "$1" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
window_has_keyboard() { has_keyboard "$(main_window)"; }
box_has_keyboard() { has_keyboard "$(box)"; }
alive() { kill -0 "$pid" 2>/dev/null; }
ended() { ! alive; }

# Waits up to ten seconds for a condition; a loaded machine only makes a check slower.
wait_for() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}
# The first window Wine shows in a prefix can take a quarter of a minute, and valgrind's start is
# as slow: up to one minute.
wait_for_window() {
  for _ in $(seq 6); do wait_for window_shown && return 0; done
  return 1
}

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
# Clicks the middle of a control: click_on Button1, click_on hole 3 3.
click_on() {
  local point
  point=$(centre_of "$@")
  # shellcheck disable=SC2086
  click $point
}
# Clicks the middle of a box's button on its lower right, where its OK sits (a message box when
# none is named).
click_box_ok() {
  place_of "${1:-$(box)}" || return 1
  xdotool mousemove $((X + WIDTH - 50)) $((Y + HEIGHT - 24)) click 1
  rest_pointer
}
# Types keys into the main window, once it holds the keyboard.
type_keys() {
  wait_for window_has_keyboard || fail "the window does not hold the keyboard for: $*"
  xdotool key "$@"
}
# Asks a window to close, as a window manager's close button does.
close_window() { scripts/close-window "$1"; }

# --- Screenshots ---------------------------------------------------------

# A part of the window into the caller's folder $shots: name, width, height, left, top.
shot() {
  window_place
  import -window root -crop "$2x$3+$((X + $4))+$((Y + $5))" +repage "$shots/$1.png"
}
differing_pixels() { compare -metric AE "$shots/$1.png" "$shots/$2.png" /dev/null 2>&1 || true; }
