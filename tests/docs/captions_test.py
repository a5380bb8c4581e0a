#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The manuals name only captions the program has, in the manual's own language.

In a manual, a text the program shows on its controls (a button, a check box, a heading, a
menu entry, a window title) is written in bold, and bold is used for nothing else. So:

1. every bold text of a manual must be a caption of the program in that manual's language;
2. a caption of the program in either language written in quotes instead of bold is an error,
   so a caption cannot escape the check by being quoted.

The captions come from the Designer forms (their source texts are German) and from the two
translation catalogues: German are the forms' texts and the German catalogue, English the
English catalogue's translations and the forms' texts it does not translate (those stay as
they are in the English interface).

Usage: captions_test.py --forms UI... --catalogue de DE.ts --catalogue en EN.ts
                        --manual de HANDBUCH.md --manual en MANUAL.md
"""
import argparse
import re
import sys
import xml.etree.ElementTree as ET

CAPTION_PROPERTIES = {"text", "windowTitle", "title"}


def without_mnemonic(text):
    """The caption as it reads: "&Stundensignal" is Stundensignal, "&&" one "&"."""
    return re.sub(r"&(.)", r"\1", text) if text else text


def shown_text(text):
    """A text a user can read as a caption: some letter in it, not a placeholder of the forms
    (the "LabelN" texts the displays replace, the floating clock's "aaa") and no template."""
    if not text or not re.search(r"[^\W\d_]", text):
        return False
    if re.fullmatch(r"Label\d+|a+|\.+", text) or "%" in text:
        return False
    return True


def form_captions(paths):
    captions = set()
    for path in paths:
        for prop in ET.parse(path).getroot().iter("property"):
            if prop.get("name") not in CAPTION_PROPERTIES:
                continue
            string = prop.find("string")
            text = without_mnemonic(string.text) if string is not None else None
            if text and shown_text(text):
                captions.add(text)
    return captions


# The calculator's error messages are texts of a message box, not captions of controls.
NOT_CAPTIONS = {"CalcErrors"}


def catalogue(path):
    """source -> translation of every message of a Qt Linguist catalogue that is a caption."""
    messages = {}
    for context in ET.parse(path).getroot().iter("context"):
        if context.findtext("name") in NOT_CAPTIONS:
            continue
        messages.update(context_messages(context))
    return messages


def context_messages(context):
    messages = {}
    for message in context.iter("message"):
        source = without_mnemonic(message.findtext("source") or "")
        translation = message.find("translation")
        text = translation.text if translation is not None and translation.text else source
        messages[source] = without_mnemonic(text)
    return messages


def strip_code(line):
    """The line without `code` spans: formulas and commands are not captions."""
    return re.sub(r"`[^`]*`", "", line)


BOLD = re.compile(r"\*\*(.+?)\*\*")
QUOTED = re.compile(r"„([^“]+)“|“([^”]+)”|\"([^\"]+)\"")


def check_manual(path, own, both):
    problems = []
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            text = strip_code(line)
            where = f"{path}:{number}"
            for bold in BOLD.findall(text):
                if bold not in own:
                    problems.append(f"{where}: **{bold}** is no caption of the program")
            for match in QUOTED.finditer(BOLD.sub("", text)):
                quoted = next(group for group in match.groups() if group is not None)
                if quoted in both:
                    problems.append(f"{where}: the caption {match.group(0)} must be written **{quoted}**")
            if text.count("**") % 2:
                problems.append(f"{where}: bold that does not end on its line")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--forms", nargs="+", required=True)
    parser.add_argument("--catalogue", nargs=2, action="append", required=True,
                        metavar=("LANG", "TS"))
    parser.add_argument("--manual", nargs=2, action="append", required=True,
                        metavar=("LANG", "MD"))
    args = parser.parse_args()

    forms = form_captions(args.forms)
    catalogues = {lang: catalogue(path) for lang, path in args.catalogue}
    captions = {}
    for lang, messages in catalogues.items():
        translated = {text for text in messages.values() if shown_text(text)}
        if lang == "de":
            captions[lang] = forms | translated | {s for s in messages if shown_text(s)}
        else:
            captions[lang] = translated | {text for text in forms if text not in messages}
    both = set().union(*captions.values())

    problems = []
    for lang, path in args.manual:
        problems += check_manual(path, captions[lang], both)
    for problem in problems:
        print("FAIL:", problem)
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
