# SPDX-License-Identifier: GPL-3.0-or-later
# The holes' rectangles in the accessible tree against a screenshot of the whole screen (a binary
# PPM, 8 bits a channel): along the middle of each of a hole's four edges, the pixel just inside
# is the hole's colour, and the one just outside is not. Prints each hole that is off, and fails.
#   python3 tree_places.py SCREENSHOT.ppm
import sys

import pyatspi
from vormaline_tree import find_frame, find_holes


def read_ppm(path):
    with open(path, "rb") as file:
        magic, width, _height, depth, pixels = file.read().split(maxsplit=4)
    if magic != b"P6" or depth != b"255":
        sys.exit("%s is no 8-bit binary PPM" % path)
    return int(width), pixels


width, pixels = read_ppm(sys.argv[1])


def pixel(x, y):
    at = (y * width + x) * 3
    return pixels[at : at + 3]


frame = find_frame() or sys.exit("no frame of vormaline in the accessible tree")
off = 0
holes = find_holes(frame)
if len(holes) != 33:
    sys.exit("the tree names %d push buttons as holes" % len(holes))
for hole in holes:
    box = hole.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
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
