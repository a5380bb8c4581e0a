#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A PDF manual: at least one page per chapter of its Markdown source, and its text (as
# pdftotext reads it) names every function and word operator of the calculator.
# Usage: manual_pdf_test.sh MANUAL.pdf SOURCE.md
set -euo pipefail
pdf=$1 source=$2
[ -s "$pdf" ] || { echo "FAIL: $pdf is missing"; exit 1; }
chapters=$(grep -c '^# ' "$source")
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
echo "$(basename "$pdf"): $pages pages, $chapters chapters"
fail=0
[ "$pages" -ge "$chapters" ] || { echo "FAIL: fewer pages than chapters"; fail=1; }

text=$(pdftotext -enc UTF-8 "$pdf" -)
for name in cos sin tg ctg abs sign sqrt ln exp arcsin arccos arctg arcctg sh ch th cth \
    heaviside frac trunc numeric logic not maxval minval sumval avgval numbase basenum \
    weekday month year day hour minute sec strtostamp stamptodatestr stamptotimestr stamptostr \
    lastday length trimleft trimright trim char ascii upper lower string copy copyto pos delete \
    replace insert prefix existvar freevar eval iff; do
    grep -q "\b$name(" <<<"$text" || { echo "FAIL: no $name( in the text"; fail=1; }
done
for word in div mod and or in like wildcard _NOW _DATE _TIME _LF _TB _PI; do
    grep -qw -- "$word" <<<"$text" || { echo "FAIL: no $word in the text"; fail=1; }
done
exit $fail
