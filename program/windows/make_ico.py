#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes vormaline.ico, the Windows program icon, from the desktop icon's two drawings.

The icon holds the window's 32x32 picture (the XPM, pixel for pixel) and the vector drawing
rendered at 48x48 and 256x256 by rsvg-convert, each stored as a PNG, which Windows reads since
Vista. Run it again after editing either drawing:
    python3 program/windows/make_ico.py
"""

import pathlib
import re
import struct
import subprocess
import zlib

HERE = pathlib.Path(__file__).resolve().parent
XPM = HERE.parent / "vormaline.xpm"
SVG = HERE.parent.parent / "data" / "icons" / "vormaline.svg"
ICO = HERE / "vormaline.ico"
RENDERED_SIZES = (48, 256)


def read_xpm(path):
    strings = re.findall(r'"([^"]*)"', path.read_text())
    width, height, colours, chars = map(int, strings[0].split()[:4])
    palette = {}
    for line in strings[1 : 1 + colours]:
        key, value = line[:chars], line[chars:].split()[-1]
        if value.lower() == "none":
            palette[key] = (0, 0, 0, 0)
        else:
            palette[key] = tuple(int(value[i : i + 2], 16) for i in (1, 3, 5)) + (255,)
    rows = strings[1 + colours : 1 + colours + height]
    return [[palette[row[x * chars : (x + 1) * chars]] for x in range(width)] for row in rows]


def png(pixels):
    raw = b"".join(b"\0" + b"".join(bytes(pixel) for pixel in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 6, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(raw, 9))
        + chunk(b"IEND", b"")
    )


def rendered(size):
    return subprocess.run(
        ["rsvg-convert", "--width", str(size), "--height", str(size), str(SVG)],
        check=True,
        capture_output=True,
    ).stdout


def main():
    images = [(32, png(read_xpm(XPM)))] + [(size, rendered(size)) for size in RENDERED_SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in images:
        # A width or height of 256 is written as 0.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    ICO.write_bytes(directory + b"".join(image for _, image in images))


if __name__ == "__main__":
    main()
