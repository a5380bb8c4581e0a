#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints random formulas, one a line, for comparing two builds of vantilo-calc.

    tests/cli/random_formulas.py [COUNT] [SEED] | vantilo-calc --json > out.txt

Run the same seed through the old and the new build and compare the outputs byte for byte.
The formulas mix every operator and function name (in any case), numbers in all their forms,
strings, names, sets, assignments and the usual ways of getting a formula wrong, so errors and
their texts are compared as well as results. Nothing reads the clock, so runs repeat exactly.
"""
import random
import sys

FUNCTIONS = (
    "cos sin tg ctg abs sign sqrt ln exp arcsin arccos arctg arcctg sh ch th cth heaviside h "
    "existvar freevar lastday frac trunc length trimleft trimright trim eval char ascii upper "
    "lower not weekday month year day hour minute sec strtostamp stamptodatestr stamptotimestr "
    "stamptostr copy copyto pos delete replace maxval minval sumval avgval iff insert numbase "
    "basenum string numeric logic prefix"
).split()
OPERATORS = ["+", "-", "*", "/", "^", " div ", " mod ", "|", "||", " in ", " and ", " or ", "=",
             "<", "<=", ">", ">=", "<>", " like ", " wildcard ", ",", ";"]
NAMES = ["x", "y", "s", "X", "a", "b", "z", "_PI", "_LF", "_TB", "_pi", "q1", "@@x"]
STRINGS = ["", "abc", "aAa", "a b", "  abc  ", "2017/07/15", "2017/07/15 14:05:09", "12:30:05",
           "1,5", "10", "9", "h%o", "a?c", "[a-c]*", "x", "1+2", "[2*3]", "ff", "101", "*"]
NUMBERS = ["0", "1", "2", "3", "7", "-1", "-7", "0.5", "1.5", "12.50", "1e5", "1.5e3", "2e-3",
           "100", "255", "256", "321", "42931.6", "0.000000001", "9223372036854775807",
           "123456789012345678.9", "1e4000", "3.14159265", "65", "42"]
JUNK = ["(", ")", ",", "{", "}", "\"", "[", "]", ":=", "lf", "#", "?", "..", "1.", "1e", "()"]


def number(r):
    return r.choice(NUMBERS)


def string(r):
    return '"' + r.choice(STRINGS).replace('"', '""') + '"'


def cased(r, name):
    # The lexer matches names in any case.
    if r.random() < 0.15:
        return "".join(c.upper() if r.random() < 0.5 else c for c in name)
    return name


def expr(r, depth):
    k = r.random()
    if depth <= 0 or k < 0.25:
        leaf = r.random()
        if leaf < 0.45:
            return number(r)
        if leaf < 0.7:
            return string(r)
        if leaf < 0.9:
            return r.choice(NAMES)
        return "[" + ", ".join(r.choice([number(r), string(r)]) for _ in range(r.randint(0, 3))) + "]"
    if k < 0.55:
        op = r.choice(OPERATORS)
        if op == "^":
            return expr(r, depth - 1) + "^" + r.choice([number(r), r.choice(NAMES), "(2)", "(1+1)"])
        return expr(r, depth - 1) + cased(r, op) + expr(r, depth - 1)
    if k < 0.85:
        args = ", ".join(expr(r, depth - 1) for _ in range(r.choice([1, 1, 1, 2, 2, 3, 3, 4, 6])))
        return cased(r, r.choice(FUNCTIONS)) + "(" + args + ")"
    if k < 0.92:
        return "(" + expr(r, depth - 1) + ")"
    if k < 0.96:
        return r.choice(["-", "+", "-+"]) + expr(r, depth - 1)
    return r.choice(["a", "b", "q1"]) + ":=" + expr(r, depth - 1) + "; " + expr(r, depth - 1)


def formula(r):
    f = expr(r, r.randint(0, 4))
    if r.random() < 0.08:
        # Damage: drop, double or insert a character.
        i = r.randrange(len(f) + 1)
        f = f[:i] + r.choice(JUNK) + f[i + r.randint(0, 1):]
    return f


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 300000
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 17
    r = random.Random(seed)
    out = sys.stdout
    for _ in range(count):
        out.write(formula(r) + "\n")


if __name__ == "__main__":
    main()
