# SPDX-License-Identifier: GPL-3.0-or-later
"""A screenshot of a Wayland output read back, for scripts/wayland.sh: a binary PPM, 8 bits a
channel, in the output's own pixels.

  screen_pixels.py SHOT.ppm inside
      where the window's inside starts: the top left pixel of the form's aqua with aqua to its
      right and below it for the width and height of the form's first row of rules, "x y"
  screen_pixels.py SHOT.ppm at X Y SCALE
      the colour "#RRGGBB" of each point "x y" read from stdin, in the form's units from the
      inside's corner X Y, scaled by SCALE
"""

import sys

AQUA = b"\x00\xff\xff"
# The form's colour runs along the inside's top edge to the rules at 20, 10, and down its left
# edge past them.
RUN = 20


def read_ppm(path):
    with open(path, "rb") as file:
        magic, width, height, depth, pixels = file.read().split(maxsplit=4)
    if magic != b"P6" or depth != b"255":
        sys.exit("%s is no 8-bit binary PPM" % path)
    return int(width), int(height), pixels


width, height, pixels = read_ppm(sys.argv[1])


def pixel(x, y):
    at = (y * width + x) * 3
    return pixels[at : at + 3]


def aqua_run(x, y, dx, dy, length):
    return all(
        0 <= x + i * dx < width and 0 <= y + i * dy < height and pixel(x + i * dx, y + i * dy) == AQUA
        for i in range(length)
    )


def inside():
    for y in range(height):
        row = pixels[y * width * 3 : (y + 1) * width * 3]
        x = row.find(AQUA)
        while x >= 0:
            if x % 3 == 0:
                x //= 3
                if aqua_run(x, y, 1, 0, RUN) and aqua_run(x, y, 0, 1, RUN):
                    return x, y
                x *= 3
            x = row.find(AQUA, x + 1)
    return None


if sys.argv[2] == "inside":
    corner = inside()
    if corner is None:
        sys.exit("no window's inside on the screen")
    print("%d %d" % corner)
elif sys.argv[2] == "at":
    left, top, scale = int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
    for line in sys.stdin:
        x, y = (int(value) * scale for value in line.split())
        x, y = left + x, top + y
        if not (0 <= x < width and 0 <= y < height):
            print("outside")
            continue
        print("#%02X%02X%02X" % tuple(pixel(x, y)))
