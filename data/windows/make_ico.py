#!/usr/bin/env python3
"""Writes vormaline.ico, the Windows program icon, from the window icon's XPM.

The icon holds the 32x32 picture and its 48x48 and 256x256 enlargements (nearest pixel, no blur),
each stored as a PNG, which Windows reads since Vista. Run it again after editing the XPM:
    python3 data/windows/make_ico.py
"""

import pathlib
import re
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent
XPM = HERE.parent / "icons" / "vormaline.xpm"
ICO = HERE / "vormaline.ico"
SIZES = (32, 48, 256)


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


def png(pixels, size):
    source = len(pixels)
    raw = b"".join(
        b"\0" + b"".join(bytes(pixels[y * source // size][x * source // size]) for x in range(size))
        for y in range(size)
    )

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(raw, 9))
        + chunk(b"IEND", b"")
    )


def main():
    pixels = read_xpm(XPM)
    images = [png(pixels, size) for size in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(SIZES, images):
        # A width or height of 256 is written as 0.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    ICO.write_bytes(directory + b"".join(images))


if __name__ == "__main__":
    main()
