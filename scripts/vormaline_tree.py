# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's window in the accessible tree, as the screen-reader checks find it over AT-SPI."""

import re

import pyatspi

# A hole's name is its place, the column's letter and the row's number from the top, then what
# it holds: "d4, vide".
HOLE_NAME = re.compile(r"^([a-g])([1-7]), ")


def find_frame():
    """The frame of the running vormaline, or None while the tree has none."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "vormaline":
            continue
        for window in app:
            if window is not None and window.getRole() == pyatspi.ROLE_FRAME:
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
