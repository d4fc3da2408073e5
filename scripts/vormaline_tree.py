# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's window in the accessible tree, as the screen-reader checks find it over AT-SPI.

Run as a script, it prints the program's windows, its boxes first, as "yes TITLE" for the one
that holds the keyboard, as the program was told, and "no TITLE" for the others: the window tree
of a compositor that shows none (scripts/wayland.sh). With --activated it waits, ten seconds
at most, for the program's main window to be activated, and prints the moment, in nanoseconds
of the clock of `date +%s%N`; it prints "listening" once it listens."""

import re
import sys

import pyatspi

# A hole's name is its place, the column's letter and the row's number from the top, then what
# it holds: "d4, vide".
HOLE_NAME = re.compile(r"^([a-g])([1-7]), ")


def windows():
    """The windows of the running vormaline, its boxes first."""
    found = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "vormaline":
            continue
        found.extend(window for window in app if window is not None)
    return sorted(found, key=lambda window: window.getRole() == pyatspi.ROLE_FRAME)


def find_frame():
    """The frame of the running vormaline, or None while the tree has none."""
    for window in windows():
        if window.getRole() == pyatspi.ROLE_FRAME:
            return window
    return None


def find_holes(frame):
    """The 33 holes among the frame's children, found by their names, row by row from the top
    left as the game numbers them (the centre, d4, is the 17th)."""
    found = {}
    for child in frame:
        place = HOLE_NAME.match(child.name or "") if child is not None else None
        if place and child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            found[(place.group(2), place.group(1))] = child
    return [found[place] for place in sorted(found)]


def find_message_area(frame):
    """The message area: the first notification among the frame's children, the announcer's
    coming after every control."""
    for child in frame:
        if child is not None and child.getRole() == pyatspi.ROLE_NOTIFICATION:
            return child
    return None


def print_activation():
    """The moment the main window is next activated, as the program tells the tree."""
    import time

    from gi.repository import GLib

    def activated(event):
        if event.source.getRole() == pyatspi.ROLE_FRAME:
            print(time.time_ns(), flush=True)
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(activated, "window:activate")
    GLib.timeout_add_seconds(10, pyatspi.Registry.stop)
    GLib.idle_add(lambda: print("listening", flush=True))
    pyatspi.Registry.start()


if __name__ == "__main__" and sys.argv[1:] == ["--activated"]:
    print_activation()
elif __name__ == "__main__":
    for window in windows():
        active = window.getState().contains(pyatspi.STATE_ACTIVE)
        print(("yes " if active else "no ") + window.name)
