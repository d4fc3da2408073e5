# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced after scripts/real-window.sh by the scripts that read the accessibility bus.
#   open_session_bus MISSING
#       starts a private D-Bus session for the rest of the script, on which the accessibility
#       bus starts when first asked for, and ends it as the script ends (at_exit). MISSING names
#       a function that prints what else the script needs and lacks: when anything is missing,
#       the group screen-reader of scripts/deps.txt is installed, or under CTest
#       (VORMALINE_SKIP_MISSING=1) the script ends as skipped, 77.
#   say_a_screen_reader_listens
#       what a screen reader does as it starts: it tells the applications that one listens.
# The accessibility bus keeps its socket in the runtime folder, or else in ~/.cache/at-spi,
# where two checks side by side take each other's: each run has a folder of its own,
# $VORMALINE_SESSION_BUS.

# Debian's own Python, where python3-pyatspi and Orca are, whatever else is first on the PATH.
python=/usr/bin/python3

open_session_bus() {
  local missing_too=$1 missing address bus_pid
  missing=$(
    command -v dbus-daemon >/dev/null || printf ' dbus-daemon'
    [ -x /usr/libexec/at-spi-bus-launcher ] || printf ' at-spi-bus-launcher'
    "$missing_too"
  )
  if [ -n "$missing" ] && [ -n "${VORMALINE_SKIP_MISSING:-}" ]; then
    echo "skipped: no$missing here (scripts/install-deps screen-reader)"
    exit 77
  fi
  [ -z "$missing" ] || scripts/install-deps screen-reader
  VORMALINE_SESSION_BUS=$(mktemp -d)
  XDG_RUNTIME_DIR=$VORMALINE_SESSION_BUS
  export VORMALINE_SESSION_BUS XDG_RUNTIME_DIR
  at_exit "rm -rf '$VORMALINE_SESSION_BUS'"
  { read -r address && read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 \
    --print-pid=1)
  # The services the bus started, the accessibility bus among them, leave with it.
  at_exit "kill $bus_pid"
  export DBUS_SESSION_BUS_ADDRESS=$address
}

say_a_screen_reader_listens() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
}

# What AT-SPI's Python client needs.
pyatspi_missing() { "$python" -c 'import pyatspi' 2>/dev/null || printf ' pyatspi'; }
