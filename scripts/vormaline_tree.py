# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's window in the accessible tree, as the screen-reader checks find it over AT-SPI.

Run as a script, it prints the program's windows, its boxes first, as "? TITLE" lines: the
window tree of a compositor that shows none (scripts/wayland.sh), which cannot tell which holds
the keyboard."""

import pyatspi

HOLES = 33  # the window's first children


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


if __name__ == "__main__":
    for window in windows():
        print("? " + window.name)
