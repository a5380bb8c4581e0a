#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpora of the fuzz targets from the tests' own inputs.

Calc seeds: every formula in a test's case table or RunFormula call, once with the
sample variables and once without. Date seeds: the string literals of the date text
tests. Store seeds: the literals given to AddLineText/SetVariables. WAV seeds: a few
images built here in the layout of the program's tones. Run it from anywhere; it
replaces the files in corpus/.
"""
import hashlib
import pathlib
import re
import shutil
import struct

HERE = pathlib.Path(__file__).resolve().parent
TESTS = HERE.parent
LITERAL = r'"(?:[^"\\\n]|\\.)*"'


def decode(lit):
    """The bytes of a C++ string literal (simple escapes and \\x only)."""
    body, out, i = lit[1:-1], bytearray(), 0
    simple = {'n': 10, 'r': 13, 't': 9, '0': 0, '\\': 92, '"': 34, "'": 39, 'a': 7}
    while i < len(body):
        c = body[i]
        if c != '\\':
            out += c.encode('cp1252', errors='replace')
            i += 1
            continue
        e = body[i + 1]
        if e == 'x':
            j = i + 2
            while j < len(body) and body[j] in '0123456789abcdefABCDEF':
                j += 1
            out.append(int(body[i + 2:j], 16) & 0xFF)
            i = j
        else:
            out.append(simple.get(e, ord(e)))
            i += 2
    return bytes(out)


def literals_after(pattern, files):
    found = []
    for f in files:
        text = f.read_text(encoding='utf-8', errors='replace')
        for m in re.finditer(pattern + r'\s*(' + LITERAL + ')', text, re.M):
            found.append(decode(m.group(1)))
    return found


def write(name, seeds):
    d = HERE / 'corpus' / name
    shutil.rmtree(d, ignore_errors=True)
    d.mkdir(parents=True)
    for s in dict.fromkeys(seeds):
        (d / hashlib.sha1(s).hexdigest()[:16]).write_bytes(s)
    print(name, len(list(d.iterdir())))


calc_files = sorted((TESTS / 'calc').glob('*.cpp'))
formulas = literals_after(r'(?:RunFormula\(|^\s*\{)', calc_files)
formulas += literals_after(r'SetFormula\(', calc_files)
samples = b'x=100\r\ny=200\r\ns="hello"\r\n'
calc = []
for f in formulas:
    if len(f) > 4000:
        continue
    calc.append(b'"' + samples + b'\0' + f)
    calc.append(b'"' + f)
calc.append(b"'" + b"s='a''b'\r\n\0s|'c'")
calc.append(b'"' + b'f="x*2"\r\nx=3\r\n\0eval(f)+hostn+length(hostt)')
write('calc', calc)

util_files = [TESTS / 'util' / 'date_text_test.cpp']
dates = [s for s in literals_after(r'', util_files) if len(s) < 200]
write('date_text', dates)

store_files = sorted((TESTS / 'util').glob('*.cpp')) + calc_files
stores = literals_after(r'(?:AddLineText\(|SetVariables\()', store_files)
stores += [samples, b'x=1\r\nnoequals\r\ny=a=b\r\n', b'=\r\n;=x\r\na;b=1\nA=2\rB=3']
write('text_store', stores)


def wave(rate=11025, bits=8, channels=1, samples=b'\x80\xff\x80\x00', fmt_len=18, extra=b''):
    fmt = struct.pack('<HHIIHH', 1, channels, rate, rate * channels * bits // 8,
                      channels * bits // 8, bits) + b'\0' * (fmt_len - 16)
    body = b'WAVE' + extra + b'fmt ' + struct.pack('<I', fmt_len) + fmt
    body += b'data' + struct.pack('<I', len(samples)) + samples
    return b'RIFF' + struct.pack('<I', len(body)) + body


write('wave_format', [
    wave(), wave(fmt_len=16), wave(bits=16, channels=2, rate=44100),
    wave(samples=b'\x80' * 101), wave(extra=b'LIST\x03\x00\x00\x00abc\x00'),
    wave()[:30], b'RIFF\x00\x00\x00\x00WAVE',
])
