#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program played into the recording ALSA device: the unsigned 8-bit samples at
# 11025 Hz of every opening of the device, joined, and their frequency from the rising
# crossings of the centre line. Exits 0 when the length and the frequency are as asked.
#   played_tone.py FOLDER HZ TOLERANCE_HZ MIN_SAMPLES [MAX_SAMPLES]
import glob
import os
import sys

folder, hz, tolerance, least = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4])
most = int(sys.argv[5]) if len(sys.argv) > 5 else None
# One file per opening of the device: played.raw, then played.raw.0001, ...
files = sorted(glob.glob(os.path.join(folder, "played.raw*")), key=lambda f: (len(f), f))
data = b"".join(open(f, "rb").read() for f in files)
rate = 11025
print(f"played {len(data)} samples ({len(data) / rate:.2f} s)")
crossings = sum(1 for a, b in zip(data, data[1:]) if a < 127 <= b)
freq = crossings / (len(data) / rate) if data else 0
print(f"about {freq:.0f} Hz")
whole = len(data) >= least and (most is None or len(data) <= most)
sys.exit(0 if whole and abs(freq - hz) < tolerance else 1)
