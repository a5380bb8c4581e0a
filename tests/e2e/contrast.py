#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: contrast.py IMAGE OUT.pgm
# The background is the image's most common colour. Prints "BACKGROUND SHARE RATIO": the
# background as r,g,b, the share of pixels whose contrast ratio (WCAG) against it is at
# least 3:1, and the highest ratio found among at least 20 pixels. Writes those pixels black
# on white to OUT.pgm for OCR.
import subprocess
import sys
from collections import Counter

image, out = sys.argv[1], sys.argv[2]
size = subprocess.run(["identify", "-format", "%w %h", image], capture_output=True, text=True,
                      check=True).stdout.split()
width, height = int(size[0]), int(size[1])
raw = subprocess.run(["convert", image, "-alpha", "off", "-depth", "8", "rgb:-"],
                     capture_output=True, check=True).stdout
pixels = [tuple(raw[i:i + 3]) for i in range(0, width * height * 3, 3)]


def luminance(rgb):
    def channel(v):
        v /= 255.0
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


counts = Counter(pixels)
background = counts.most_common(1)[0][0]
ratios = {colour: ratio(colour, background) for colour in counts}
strong = [ratios[p] >= 3.0 for p in pixels]
ranked = sorted(ratios.items(), key=lambda item: -item[1])
seen, best = 0, 1.0
for colour, value in ranked:
    seen += counts[colour]
    if seen >= 20:
        best = value
        break
with open(out, "wb") as f:
    f.write(b"P5 %d %d 255\n" % (width, height))
    f.write(bytes(0 if s else 255 for s in strong))
print("%d,%d,%d %.4f %.2f" % (background + (sum(strong) / len(pixels), best)))
