# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's window in the accessible tree, as the screen-reader checks find it over AT-SPI."""

import pyatspi

HOLES = 33  # the window's first children


def find_frame():
    """The frame of the running vormaline, or None while the tree has none."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "vormaline":
            continue
        for window in app:
            if window is not None and window.getRole() == pyatspi.ROLE_FRAME:
                return window
    return None
