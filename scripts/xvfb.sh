# shellcheck shell=sh
# Sourced by the scripts that run the game on a private X display, with no window manager:
#   start_xvfb SCREEN WORKDIR     SCREEN as Xvfb takes it, 1024x768x24 for instance
# starts Xvfb, waits for its display and exports DISPLAY; xvfb_pid names the server, for the
# caller to stop. When no display comes up within five seconds, or xdotool cannot reach it,
# prints Xvfb's log and exits.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$2/display" 2>"$2/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$2/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$2/display" ]; then
    echo "$0: Xvfb did not bring up a display. Its log:" >&2
    cat "$2/xvfb.log" >&2
    exit 1
  fi
  DISPLAY=":$(cat "$2/display")"
  export DISPLAY
  # A display can come up and still turn clients away, when another X server holds its number.
  if ! xdotool getdisplaygeometry >/dev/null 2>&1; then
    echo "$0: Xvfb brought up $DISPLAY, but clients cannot reach it. Its log:" >&2
    cat "$2/xvfb.log" >&2
    exit 1
  fi
}
