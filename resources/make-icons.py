#!/usr/bin/env python3
"""Draws the Valutix icon and writes every file made from it.

The picture is a 32 x 32 two-colour bitmap: a red euro sign and a red 2 on light grey.
From it come the PNGs of the icon theme (larger and smaller sizes by nearest neighbour, so
they stay two-coloured), a scalable SVG of the same pixels and the 16-colour Windows icon.

Usage: make-icons.py [OUTPUT_DIR]   (default: the folder of this script)
"""

import struct
import sys
import zlib
from pathlib import Path

SIZE = 32
GREY = (0xC0, 0xC0, 0xC0)
RED = (0xFF, 0x00, 0x00)
THEME_SIZES = (16, 32, 48, 64, 128, 256)

# Columns 0..13, rows 5..24 of the master.
EURO = """
.......######.
.....#########
....####....##
...###.......#
...###........
..###.........
###########...
###########...
..###.........
..###.........
..###.........
###########...
###########...
..###.........
..###.........
...###........
...###.......#
....####....##
.....#########
.......######.
"""

# Columns 16..28, rows 5..24 of the master.
TWO = """
...#######...
.###########.
####.....####
###.......###
..........###
..........###
.........####
........####.
.......####..
......####...
.....####....
....####.....
...####......
..####.......
.####........
####.........
###..........
###..........
#############
#############
"""


def master():
    """Rows of booleans, True where the pixel is red."""
    pixels = [[False] * SIZE for _ in range(SIZE)]
    for glyph, left, width in ((EURO, 0, 14), (TWO, 16, 13)):
        rows = glyph.split()
        assert len(rows) == 20 and all(len(r) == width for r in rows)
        for y, row in enumerate(rows, start=5):
            for x, c in enumerate(row, start=left):
                pixels[y][x] = c == "#"
    return pixels


def scaled(pixels, size):
    return [[pixels[y * SIZE // size][x * SIZE // size] for x in range(size)] for y in range(size)]


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    size = len(pixels)
    raw = b"".join(b"\0" + b"".join(bytes(RED if p else GREY) for p in row) for row in pixels)
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8-bit RGB, no alpha
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def svg(pixels):
    # One rectangle per horizontal run of red pixels.
    rects = []
    for y, row in enumerate(pixels):
        x = 0
        while x < SIZE:
            if row[x]:
                end = x
                while end < SIZE and row[end]:
                    end += 1
                rects.append(f'  <rect x="{x}" y="{y}" width="{end - x}" height="1"/>')
                x = end
            else:
                x += 1
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}" shape-rendering="crispEdges">',
        f'<rect width="{SIZE}" height="{SIZE}" fill="#C0C0C0"/>',
        '<g fill="#FF0000">',
        *rects,
        "</g>",
        "</svg>",
        "",
    ])


def ico(pixels):
    """One 32 x 32 image, 4 bits per pixel with the standard 16-colour palette."""
    vga = [(0, 0, 0), (0x80, 0, 0), (0, 0x80, 0), (0x80, 0x80, 0), (0, 0, 0x80), (0x80, 0, 0x80),
           (0, 0x80, 0x80), GREY, (0x80, 0x80, 0x80), RED, (0, 0xFF, 0), (0xFF, 0xFF, 0), (0, 0, 0xFF),
           (0xFF, 0, 0xFF), (0, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF)]
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in vga)
    grey, red = vga.index(GREY), vga.index(RED)
    colours = b""
    for row in reversed(pixels):  # bottom-up, as in every BMP
        indices = [red if p else grey for p in row]
        colours += bytes((indices[i] << 4) | indices[i + 1] for i in range(0, SIZE, 2))
    mask = bytes(SIZE * SIZE // 8)  # every pixel opaque
    # The height counts the colour bits and the mask together.
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(colours) + len(mask), 0, 0, 16, 0)
    image = header + palette + colours + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 22)
    return directory + image


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent
    (out / "icons").mkdir(parents=True, exist_ok=True)
    pixels = master()
    for size in THEME_SIZES:
        name = "valutix.png" if size == SIZE else f"valutix-{size}.png"
        (out / "icons" / name).write_bytes(png(scaled(pixels, size)))
    (out / "icons" / "valutix.svg").write_text(svg(pixels), encoding="utf-8")
    (out / "valutix.ico").write_bytes(ico(pixels))


if __name__ == "__main__":
    main()
