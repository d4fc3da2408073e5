# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that run the program as a native Wayland client on a real compositor,
# headless, as scripts/real-window.sh does for X11. A compositor is a row of the table below: a
# function for each of its verbs, named COMPOSITOR_VERB, which the harness calls through the
# verb's own name for the compositor the script chose:
#   start SCALE      the compositor on a 1024x768 output (in its logical pixels) at SCALE, with
#                    its sockets in the runtime folder of the run; WAYLAND_DISPLAY set
#   stop             ends it and what the harness started beside it
#   key KEY...       keys typed, in xdotool's names: Return, ctrl+z, shift+F10, greater
#   type TEXT        text typed
#   move X Y         the pointer to a point of the output, in its logical pixels
#   click X Y [left|right]
#   screenshot FILE  the whole output, a binary PPM in the output's own pixels
#   tree             the toplevel windows, front first: "yes TITLE" for the one that holds
#                    the keyboard, "no TITLE" for the others
#   watch_keyboard, keyboard_back_ms   where the row can tell (sway, weston): watches as a box
#                    holds the keyboard, then prints how long after its next key, Enter, the
#                    keyboard was back on the main window, in milliseconds
# Rows: sway (wlroots), weston (the reference compositor, nested in Xvfb) and mutter (GNOME's,
# through scripts/mutter-session and scripts/mutter_remote.py when they are there).
#
# Then, on any row:
#   choose_compositor NAME [COMMAND...]
#                              the row, and whether this machine has what it needs, and the
#                              commands named: under CTest (VORMALINE_SKIP_MISSING=1) a missing
#                              one ends the script as skipped, status 77, with its name, and in
#                              CI (VORMALINE_WAYLAND_REQUIRED=1) as failed; by hand the group
#                              wayland of scripts/deps.txt is installed
#   run_as_player ARG...       as root, runs the script again with its arguments as the user
#                              nobody (below); returns at once otherwise
#   open_session               the scratch folder $workdir, the cleanup, and the window's places
#                              from window_facts, as real-window.sh reads them
#   start_compositor SCALE, stop_compositor
#   start_program [VAR=VALUE...]   the program on the compositor, $pid, its output in
#                              $workdir/program.log; QT_QPA_PLATFORM=wayland and no DISPLAY,
#                              so that Qt cannot fall back to X11
#   window_shown, box_open, box_closed, window_focused, box_focused, title_is NAME,
#   title_starts NAME          what the compositor's tree says, titles named as in texts.h
#   find_inside                the window's inside on the output ($inside_x, $inside_y in the
#                              output's pixels), found on a screenshot by the form's own colour
#   click_on CONTROL | click_on hole ROW COLUMN [right]   the middle of a control
#   pixel X Y, pixels "X Y"... the colour "#RRGGBB" of points of the window's inside, in the
#                              form's own units (scaled by $scale)
#
# sway refuses to run as root, and a Wayland socket belongs to its runtime folder's owner: when
# the script is root, run_as_player runs it again, whole, as nobody (setpriv --reuid=nobody
# --regid=nogroup --clear-groups), with HOME and the runtime folder in fresh folders of its own,
# and its screenshots in a folder of nobody's ($VORMALINE_PLAYER_SHOTS), which come back to the
# caller's $shots as it ends. The program and its build are read from where they are when every
# user may read them, else from a copy of the scripts, the program and window_facts; the session
# bus and its accessibility bus are nobody's too.

program=${VORMALINE:-build/vormaline}
output_width=1024 output_height=768
scale=1
compositor=""
pid=""
compositor_pids=()
exit_commands=()
at_exit() { exit_commands+=("$1"); }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# --- The rows: what each compositor needs ----------------------------------

# shellcheck disable=SC2034 # read through their names in missing_tools
sway_tools=(sway swaymsg wtype grim wayland-scanner cc pkg-config jq)
# shellcheck disable=SC2034
weston_tools=(weston weston-debug Xvfb xdotool import)
# shellcheck disable=SC2034
mutter_tools=(mutter dbus-daemon dbus-send pipewire wireplumber)

missing_tools() {
  local tools_of="${compositor}_tools[@]" tool
  for tool in "${!tools_of}" convert python3 "$@"; do
    command -v "$tool" >/dev/null || printf ' %s' "$tool"
  done
  if [ "$compositor" = sway ]; then
    pkg-config --exists wayland-client 2>/dev/null || printf ' libwayland-dev'
  fi
  if [ "$compositor" = mutter ]; then /usr/bin/python3 scripts/mutter_remote.py --missing; fi
}

# A command missing here: under CTest the script ends as skipped, status 77, unless
# VORMALINE_WAYLAND_REQUIRED is set, as in CI, where it fails; by hand the groups are installed.
need() {
  local missing=$1
  shift
  [ -n "$missing" ] || return 0
  [ -z "${VORMALINE_WAYLAND_REQUIRED:-}" ] || fail "no$missing here for $compositor"
  if [ -n "${VORMALINE_SKIP_MISSING:-}" ]; then
    echo "skipped: no$missing here for $compositor (scripts/install-deps $*)"
    exit 77
  fi
  scripts/install-deps "$@"
}

choose_compositor() {
  compositor=$1
  shift
  case "$compositor" in
    sway | weston | mutter) ;;
    *) echo "no compositor $compositor: sway, weston or mutter" >&2 && exit 2 ;;
  esac
  if [ "$compositor" = mutter ] && [ ! -f scripts/mutter-session ]; then
    echo "skipped: no mutter driver here (scripts/mutter-session and scripts/mutter_remote.py)"
    exit 77
  fi
  local groups=(wayland)
  [ "$compositor" != mutter ] || groups+=(mutter)
  need "$(missing_tools "$@")" "${groups[@]}"
  local missing
  missing=$(missing_tools "$@")
  [ -z "$missing" ] || fail "no$missing here"
}

as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
run_as_player() {
  [ "$(id -u)" = 0 ] || return 0
  local home script=$0 status=0
  local facts=${VORMALINE_WINDOW_FACTS:-$(dirname "$program")/tools/window_facts}
  home=$(mktemp -d)
  chmod 755 "$home"
  # What nobody cannot read where it is, under a root's home say, it runs from a copy.
  if ! as_nobody test -r "$script" -a -r scripts/wayland.sh -a -x "$program" -a -x "$facts"; then
    mkdir "$home/copy" "$home/copy/build"
    cp -r scripts third_party tools "$home/copy/"
    cp "$program" "$facts" "$home/copy/build/"
    script=$home/copy/scripts/$(basename "$0")
    VORMALINE=$home/copy/build/$(basename "$program")
    VORMALINE_WINDOW_FACTS=$home/copy/build/$(basename "$facts")
    export VORMALINE VORMALINE_WINDOW_FACTS
  fi
  # The screenshots come back from nobody's folder.
  mkdir "$home/shots"
  chown -R nobody:nogroup "$home"
  as_nobody env HOME="$home" VORMALINE_PLAYER_SHOTS="$home/shots" PYTHONDONTWRITEBYTECODE=1 \
    "$script" "$@" || status=$?
  if [ -n "${shots:-}" ] && [ -n "$(ls -A "$home/shots")" ]; then
    mkdir -p "$shots"
    cp -r "$home/shots/." "$shots/"
    echo "screenshots in $shots"
  fi
  rm -rf "$home"
  exit "$status"
}

# --- sway: headless wlroots, pixman, wtype, our virtual pointer, grim ---------

sway_start() {
  local config=$workdir/sway.config
  cat >"$config" <<EOF
output HEADLESS-1 resolution $((output_width * $1))x$((output_height * $1)) scale $1
xwayland disable
EOF
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$config" >"$workdir/compositor.log" 2>&1 &
  compositor_pids+=($!)
  wait_for sway_ready || fail "sway did not start: $(cat "$workdir/compositor.log")"
  WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-[0-9] | head -n 1)")
  export WAYLAND_DISPLAY
  # A seat with no keyboard gives its clients none, and wtype's keyboard goes with wtype: one that
  # stays makes the seat's, and the keyboard focus its windows hold lasts between two keys.
  wtype -s 86400000 &
  compositor_pids+=($!)
  start_pointer
}
sway_ready() {
  SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n 1)
  export SWAYSOCK
  [ -n "$SWAYSOCK" ] && swaymsg -t get_version >/dev/null 2>&1
}
sway_stop() { swaymsg exit >/dev/null 2>&1 || true; }
# xdotool's "ctrl+shift+z" as wtype's -M ctrl -M shift -k z -m shift -m ctrl.
sway_key() {
  local key arguments=() modifiers=() modifier
  for key in "$@"; do
    IFS=+ read -r -a modifiers <<<"$key"
    key=${modifiers[-1]}
    unset 'modifiers[-1]'
    for modifier in "${modifiers[@]}"; do arguments+=(-M "$modifier"); done
    arguments+=(-k "$key")
    for modifier in "${modifiers[@]}"; do arguments+=(-m "$modifier"); done
  done
  wtype "${arguments[@]}"
}
sway_type() { wtype "$1"; }
sway_move() { pointer move "$1" "$2"; }
sway_click() { pointer click "$1" "$2" "${3:-left}"; }
sway_screenshot() { grim -t ppm "$1"; }
sway_tree() {
  swaymsg -t get_tree -r | jq -r '
    [.. | objects | select(.type == "con" or .type == "floating_con") | select(.pid != null)]
    | (map(select(.type == "floating_con")) | reverse) + map(select(.type == "con"))
    | .[] | "\(if .focused then "yes" else "no" end) \(.shell) \(.name)"' |
    while read -r focused shell title; do
      [ "$shell" = xdg_shell ] || fail "a window of $shell, not a native Wayland one: $title"
      echo "$focused $title"
    done
}

# sway tells its subscribers of each change of focus as it makes it: the reader stamps the first
# that puts the keyboard on the main window.
sway_watch_keyboard() {
  rm -f "$workdir/keyboard-back"
  swaymsg -r -m -t subscribe '["window"]' 2>/dev/null | while IFS= read -r event; do
    if [[ $event == '{ "change": "focus"'* ]] &&
      [ "$(jq -r .container.name <<<"$event")" != "${titles[kMessageTitle]}" ]; then
      date +%s%N >"$workdir/keyboard-back" && break
    fi
  done &
  sleep 0.2
  keyboard_watch_started=$(date +%s%N)
}
sway_keyboard_back_ms() {
  wait_for test -s "$workdir/keyboard-back" || return 0
  echo $((($(cat "$workdir/keyboard-back") - keyboard_watch_started) / 1000000))
}

# The pointer of zwlr_virtual_pointer_v1, built here from tools/wayland/virtual_pointer.c and
# the protocol in third_party/, and kept for the whole run: it answers "ok" to each command.
start_pointer() {
  local protocol=third_party/wlr-protocols/wlr-virtual-pointer-unstable-v1.xml
  local built=$workdir/pointer
  if [ ! -x "$built/virtual_pointer" ]; then
    mkdir -p "$built"
    wayland-scanner client-header "$protocol" "$built/wlr-virtual-pointer-unstable-v1-client-protocol.h"
    wayland-scanner private-code "$protocol" "$built/protocol.c"
    # shellcheck disable=SC2046
    cc -std=c11 -D_POSIX_C_SOURCE=200809L -Wall -Wextra -Wpedantic -Werror -I"$built" \
      -o "$built/virtual_pointer" tools/wayland/virtual_pointer.c "$built/protocol.c" \
      $(pkg-config --cflags --libs wayland-client)
  fi
  coproc POINTER { "$built/virtual_pointer" "$output_width" "$output_height" 2>&1; }
  compositor_pids+=("$POINTER_PID")
}
pointer() {
  local answer
  echo "$*" >&"${POINTER[1]}"
  read -r answer <&"${POINTER[0]}" || fail "the virtual pointer ended"
  [ "$answer" = ok ] || fail "the virtual pointer: $answer"
}

# --- weston: its X11 backend in Xvfb, xdotool, its scene graph ----------------

weston_start() {
  Xvfb -displayfd 3 -screen 0 "$((output_width * $1))x$((output_height * $1))x24" -nolisten tcp \
    3>"$workdir/display" 2>"$workdir/xvfb.log" &
  compositor_pids+=($!)
  wait_for test -s "$workdir/display" || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
  weston_x_display=":$(cat "$workdir/display")"
  # --debug offers weston-debug's scene graph, the tree. The default animations stay, as a
  # player has them.
  DISPLAY=$weston_x_display weston --backend=x11-backend.so --no-config --debug \
    --width="$output_width" --height="$output_height" --scale="$1" --socket=wayland-weston \
    >"$workdir/compositor.log" 2>&1 &
  compositor_pids+=($!)
  WAYLAND_DISPLAY=wayland-weston
  export WAYLAND_DISPLAY
  wait_for weston_ready || fail "weston did not start: $(cat "$workdir/compositor.log")"
  weston_pointer_known=""
}
weston_ready() { [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && weston_scene | grep -q 'panel for output'; }
weston_stop() { :; }
weston_xdotool() { DISPLAY=$weston_x_display xdotool "$@"; }
weston_key() { weston_xdotool key "$@"; }
weston_type() { weston_xdotool type "$1"; }
# Weston's X11 backend takes the X pointer's moves as deltas from where it last saw it, and its
# own pointer stops at the output's edges: from the far corner, then the near one, it stands at
# 0,0 whatever came before, and every move after is planned from there.
weston_move() {
  if [ -z "$weston_pointer_known" ]; then
    weston_xdotool mousemove $((output_width * scale - 1)) $((output_height * scale - 1))
    sleep 0.05
    weston_xdotool mousemove 0 0
    sleep 0.05
    weston_pointer_known=yes
  fi
  weston_xdotool mousemove $(($1 * scale)) $(($2 * scale))
  sleep 0.05
}
weston_click() {
  weston_move "$1" "$2"
  case "${3:-left}" in left) weston_xdotool click 1 ;; right) weston_xdotool click 3 ;; esac
}
# Weston's own log of what it sends its clients, stamped to the millisecond: from the key it
# sends the box to the keyboard's entering the window.
weston_watch_keyboard() {
  weston-debug proto >"$workdir/proto" 2>/dev/null &
  weston_proto_pid=$!
  compositor_pids+=("$weston_proto_pid")
  wait_for grep -q . "$workdir/proto" || true
}
weston_keyboard_back_ms() {
  sleep 1.5
  kill "$weston_proto_pid" 2>/dev/null || true
  sed -n 's/^\[[-0-9]* \([0-9:.]*\)\].* ev wl_keyboard@[0-9]*\.\(key([0-9]*, [0-9]*, [0-9]*, 1)\|enter(\).*/\1 \2/p' \
    "$workdir/proto" | awk -F'[: ]' '
      function ms() { return (($1 * 60 + $2) * 60 + $3) * 1000 }
      $4 ~ /^key/ && !pressed { pressed = ms(); next }
      $4 ~ /^enter/ && pressed { printf "%d\n", ms() - pressed; exit }'
}
weston_screenshot() { DISPLAY=$weston_x_display import -window root -depth 8 "ppm:$1"; }
weston_scene() { timeout 5 weston-debug scene-graph 2>/dev/null; }
# The windows in weston's order, front first; which holds the keyboard, weston does not say: as
# the program was told, from the accessible tree.
weston_tree() {
  local scene told title
  scene=$(weston_scene | sed -n "s/.*role xdg_toplevel, .*top-level window '\(.*\)' of .*/\1/p")
  told=$(PYTHONPATH=scripts /usr/bin/python3 scripts/vormaline_tree.py 2>/dev/null || true)
  while IFS= read -r title; do
    [ -n "$title" ] || continue
    if grep -qxF "yes $title" <<<"$told"; then echo "yes $title"; else echo "no $title"; fi
  done <<<"$scene"
}

# --- mutter: headless, driven over D-Bus by scripts/mutter_remote.py ----------

# scripts/mutter-session, sourced, starts mutter, PipeWire and WirePlumber on the session bus of
# the run, in its runtime folder; its driver holds the remote-desktop session and its screen
# cast, and takes the monitor's own pixels. mutter shows no window tree: the program's windows
# come from the accessible tree, and which holds the keyboard, as the program was told.
mutter_start() {
  # shellcheck source=scripts/mutter-session
  . scripts/mutter-session
  mutter_session_start "$1" || fail "mutter did not start"
  mutter_driver_start
  mutter_do size
}
mutter_stop() { mutter_session_stop; }
mutter_do() { mutter_drive "$@" || fail "mutter's driver, « $* »: $mutter_reply"; }
mutter_key() { mutter_do key "$@"; }
mutter_type() { mutter_do type "$1"; }
mutter_move() { mutter_do move $(($1 * scale)) $(($2 * scale)); }
mutter_click() { mutter_do click $(($1 * scale)) $(($2 * scale)) "${3:-left}"; }
mutter_screenshot() { mutter_do screenshot "$1"; }
# The program tells the accessible tree as its main window is activated, which it is when the
# keyboard enters it.
mutter_watch_keyboard() {
  rm -f "$workdir/keyboard-back"
  PYTHONPATH=scripts /usr/bin/python3 scripts/vormaline_tree.py --activated >"$workdir/keyboard-back" &
  wait_for grep -q listening "$workdir/keyboard-back" || fail "no watch on the accessible tree"
  keyboard_watch_started=$(date +%s%N)
}
mutter_keyboard_back_ms() {
  wait_for grep -q '^[0-9]' "$workdir/keyboard-back" || return 0
  echo $((($(grep -m 1 '^[0-9]' "$workdir/keyboard-back") - keyboard_watch_started) / 1000000))
}
mutter_tree() {
  local windows
  windows=$(PYTHONPATH=scripts /usr/bin/python3 scripts/vormaline_tree.py) && echo "$windows"
}

# --- The verbs, for the chosen row --------------------------------------------

start_compositor() {
  scale=${1:-1}
  "${compositor}_start" "$scale"
}
stop_compositor() {
  local process
  [ -z "$pid" ] || stop_program
  "${compositor}_stop"
  for process in "${compositor_pids[@]}"; do kill "$process" 2>/dev/null || true; done
  for process in "${compositor_pids[@]}"; do wait "$process" 2>/dev/null || true; done
  compositor_pids=()
}
key() { "${compositor}_key" "$@"; }
type_text() { "${compositor}_type" "$@"; }
move_pointer() { "${compositor}_move" "$@"; }
click_at() { "${compositor}_click" "$@"; }
screenshot() { "${compositor}_screenshot" "$@"; }
tree() { "${compositor}_tree"; }
watch_keyboard() { ! declare -F "${compositor}_watch_keyboard" >/dev/null || "${compositor}_watch_keyboard"; }
keyboard_back_ms() { ! declare -F "${compositor}_keyboard_back_ms" >/dev/null || "${compositor}_keyboard_back_ms"; }

# --- The session ----------------------------------------------------------------

wait_for() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}

cleanup() {
  local status=$? command
  for command in "${exit_commands[@]}"; do eval "$command" || true; done
  [ -z "$compositor" ] || stop_compositor 2>/dev/null || true
  if [ "$status" != 0 ] && [ "$status" != 77 ]; then
    [ ! -s "$workdir/program.log" ] || { echo "The program's output:" >&2 && cat "$workdir/program.log" >&2; }
    [ ! -s "$workdir/compositor.log" ] ||
      { echo "The compositor's output, its end:" >&2 && tail -n 20 "$workdir/compositor.log" >&2; }
  fi
  rm -rf "$workdir"
}

# shellcheck source=scripts/window-places.sh
. "$(dirname "${BASH_SOURCE[0]}")/window-places.sh"
# By "size row column": a hole's "left top width height" at a board size.
# shellcheck disable=SC2034
declare -A sizes=()

window_facts() {
  local tool=${VORMALINE_WINDOW_FACTS:-$(dirname "$program")/tools/window_facts}
  [ -f "$tool" ] || { echo "no $tool: build it first (scripts/test)" >&2 && exit 2; }
  "$tool" "$@"
}

open_session() {
  [ -f "$program" ] || { echo "no program at $program: build it first (scripts/test)" >&2 && exit 2; }
  workdir=$(mktemp -d)
  trap cleanup EXIT
  # The compositor's sockets go in the runtime folder: the session bus's when the script runs on
  # one (scripts/session-bus.sh), else a fresh one.
  if [ -z "${VORMALINE_SESSION_BUS:-}" ]; then
    XDG_RUNTIME_DIR=$workdir/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
  fi
  local step row column left top width height
  read_window_places < <(window_facts places)
  # shellcheck disable=SC2034 # read by check-wayland
  while read -r _ step row column left top width height; do
    sizes["$step $row $column"]="$left $top $width $height"
  done < <(window_facts sizes)
}

start_program() {
  env -u DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=wayland "$@" "$program" \
    >"$workdir/program.log" 2>&1 &
  pid=$!
}
stop_program() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}
alive() { kill -0 "$pid" 2>/dev/null; }

# --- The tree -------------------------------------------------------------------

window_line() { tree | grep -m 1 -F " ${titles[Form1]}" || true; }
window_shown() { [ -n "$(window_line)" ]; }
box_open() { tree | grep -q -x "[a-z]* ${titles[kMessageTitle]}"; }
box_closed() { ! box_open; }
# The box is the front window.
box_in_front() { tree | head -n 1 | grep -q -x "[a-z]* ${titles[kMessageTitle]}"; }
window_focused() { window_line | grep -q '^yes '; }
box_focused() { tree | grep -q -x "yes ${titles[kMessageTitle]}"; }
title() { window_line | cut -d' ' -f2-; }
title_is() { [ "$(title)" = "${titles[$1]}" ]; }
title_starts() { [[ $(title) == "${titles[$1]}"* ]]; }

# --- The screen -----------------------------------------------------------------

shot_file=""
take_screenshot() {
  shot_file=$workdir/screen.ppm
  screenshot "$shot_file"
}
# Keeps the last screenshot in the caller's folder $shots as NAME.png.
keep_screenshot() { convert "$shot_file" "$shots/$1.png"; }

inside_x="" inside_y=""
find_inside() {
  local found
  take_screenshot
  found=$(python3 scripts/screen_pixels.py "$shot_file" inside) || return 1
  read -r inside_x inside_y <<<"$found"
}

# Colours at points of the window's inside, given in the form's units, on a fresh screenshot:
# each POINT "x y", a colour "#RRGGBB" a line out. (A row's verbs run in the script's own shell,
# or in a command's or a process's substitution, never in a pipeline: bash keeps a coprocess,
# which sway's pointer and mutter's driver are, from the others.)
pixels() {
  take_screenshot
  printf '%s\n' "$@" >"$workdir/points"
  python3 scripts/screen_pixels.py "$shot_file" at "$inside_x" "$inside_y" "$scale" <"$workdir/points"
}
pixel() { pixels "$1 $2"; }

# The middle of a control or a hole, in the output's logical pixels.
point_of() {
  local left top width height name=$1
  [ "$name" != hole ] || name=${holes["$2 $3"]}
  read -r left top width height <<<"${places[$name]:?the form has no control $*}"
  echo "$((inside_x / scale + left + width / 2)) $((inside_y / scale + top + height / 2))"
}
rest_pointer() { move_pointer $((output_width - 1)) $((output_height - 1)); }
click_on() {
  local button=left point
  [ "${!#}" != right ] || button=right
  if [ "$1" = hole ]; then point=$(point_of hole "$2" "$3"); else point=$(point_of "$1"); fi
  # shellcheck disable=SC2086
  click_at $point "$button"
  [ "$button" = right ] || rest_pointer
}
