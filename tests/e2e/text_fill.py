#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: text_fill.py IN.pgm OUT.pgm
# IN holds text pixels black on white, as contrast.py writes them. White glyphs outlined in
# black on a white background come out hollow there: an outline ring around white, which OCR
# often cannot read. The regions nest: the background, an outline, the glyph's own fill, an
# inner outline, a counter (the hole of a 0 or an 8), and so on. OUT holds only the white
# regions at the glyph fill's depth, black on white: the text as it is filled, without its
# outline.
import sys
from collections import deque

src, out = sys.argv[1], sys.argv[2]
with open(src, "rb") as f:
    data = f.read()
# "P5 W H 255\n" then one byte a pixel.
header = data.split(b"\n", 1)[0].split()
width, height = int(header[1]), int(header[2])
pixels = bytearray(data[len(data) - width * height:])
dark = [p < 128 for p in pixels]

# Regions: white ones joined through 4 neighbours, dark ones through 8, so that a one-pixel
# diagonal gap in an outline does not join the inside to the background.
region = [-1] * (width * height)
depth = []
queue = deque()


def neighbours(i, eight):
    x, y = i % width, i // width
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)) + (
            ((1, 1), (1, -1), (-1, 1), (-1, -1)) if eight else ()):
        nx, ny = x + dx, y + dy
        if 0 <= nx < width and 0 <= ny < height:
            yield ny * width + nx


def flood(start, number):
    region[start] = number
    fill = deque([start])
    touching = []
    while fill:
        i = fill.popleft()
        for n in neighbours(i, dark[i]):
            if dark[n] == dark[start]:
                if region[n] < 0:
                    region[n] = number
                    fill.append(n)
            else:
                touching.append(n)
    return touching


# Breadth first from the background: every pixel on the border that is white.
frontier = deque()
for i in range(width * height):
    x, y = i % width, i // width
    if (x in (0, width - 1) or y in (0, height - 1)) and not dark[i] and region[i] < 0:
        depth.append(0)
        frontier.extend((n, 1) for n in flood(i, len(depth) - 1))
while frontier:
    i, d = frontier.popleft()
    if region[i] >= 0:
        continue
    depth.append(d)
    frontier.extend((n, d + 1) for n in flood(i, len(depth) - 1))

for i in range(width * height):
    # White regions at depth 2, 6, ...: the glyphs' insides, the text's own fill.
    d = depth[region[i]] if region[i] >= 0 else 0
    pixels[i] = 0 if not dark[i] and d % 4 == 2 else 255
with open(out, "wb") as f:
    f.write(b"P5 %d %d 255\n" % (width, height))
    f.write(bytes(pixels))
