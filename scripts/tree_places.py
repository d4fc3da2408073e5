# SPDX-License-Identifier: GPL-3.0-or-later
# The holes' rectangles in the accessible tree against a screenshot of the whole screen (a binary
# PPM, 8 bits a channel): along the middle of each of a hole's four edges, the pixel just inside
# is the hole's colour, and the one just outside is not. Prints each hole that is off, and fails.
#   python3 tree_places.py [--inside X Y] SCREENSHOT.ppm
# A Wayland client knows no place of its window on the screen: its rectangles start at the
# window's inside, which --inside puts at X Y of the screenshot. There each hole's name and
# states are checked too: the board as it opens, every hole a peg but the centre, each a
# button shown on the screen.
import sys

import pyatspi
from vormaline_tree import find_frame, find_holes

CENTRE = 16  # the centre hole, empty as the board opens


def read_ppm(path):
    with open(path, "rb") as file:
        magic, width, _height, depth, pixels = file.read().split(maxsplit=4)
    if magic != b"P6" or depth != b"255":
        sys.exit("%s is no 8-bit binary PPM" % path)
    return int(width), pixels


corner = None
if sys.argv[1] == "--inside":
    corner = int(sys.argv[2]), int(sys.argv[3])
    del sys.argv[1:4]
width, pixels = read_ppm(sys.argv[1])
origin_x, origin_y = corner or (0, 0)


def pixel(x, y):
    at = (y * width + x) * 3
    return pixels[at : at + 3]


class Box:
    def __init__(self, extents):
        self.x, self.y = extents.x + origin_x, extents.y + origin_y
        self.width, self.height = extents.width, extents.height


def check_name_and_states(index, hole, boxes):
    """The hole's place in its name, as the tree puts it among the others, and what it holds."""
    columns = sorted({box.x for box in boxes})
    rows = sorted({box.y for box in boxes})
    place = "abcdefg"[columns.index(boxes[index].x)] + str(rows.index(boxes[index].y) + 1)
    expected = place + (", vide" if index == CENTRE else ", pion")
    states = hole.getState()
    unstated = [
        pyatspi.stateToString(state)
        for state in (pyatspi.STATE_SHOWING, pyatspi.STATE_VISIBLE)
        if not states.contains(state)
    ]
    if hole.name != expected or unstated:
        print("%r, not %r, or not %s" % (hole.name, expected, ", ".join(unstated) or "-"))
        return False
    return True


frame = find_frame() or sys.exit("no frame of vormaline in the accessible tree")
holes = find_holes(frame)
if len(holes) != 33:
    sys.exit("the tree names %d push buttons as holes" % len(holes))
boxes = [Box(hole.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)) for hole in holes]
off = 0
for index, (hole, box) in enumerate(zip(holes, boxes)):
    if corner is not None and not check_name_and_states(index, hole, boxes):
        off += 1
    middle_x, middle_y = box.x + box.width // 2, box.y + box.height // 2
    right, bottom = box.x + box.width - 1, box.y + box.height - 1
    # A corner's pixel, away from the caption in the middle.
    colour = pixel(box.x + 2, box.y + 2)
    edges = {
        "top": ((middle_x, box.y), (middle_x, box.y - 1)),
        "bottom": ((middle_x, bottom), (middle_x, bottom + 1)),
        "left": ((box.x, middle_y), (box.x - 1, middle_y)),
        "right": ((right, middle_y), (right + 1, middle_y)),
    }
    wrong = [
        edge
        for edge, (inside, outside) in edges.items()
        if pixel(*inside) != colour or pixel(*outside) == colour
    ]
    if wrong:
        off += 1
        print(
            "%s: the tree says %d,%d %dx%d, off at the %s"
            % (hole.name, box.x, box.y, box.width, box.height, ", ".join(wrong))
        )
sys.exit(1 if off else 0)
