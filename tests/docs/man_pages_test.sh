#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each manual page renders with man -l, and groff with all warnings on (-ww) has nothing to say.
# Usage: man_pages_test.sh PAGE...
set -euo pipefail
fail=0
for page in "$@"; do
    warnings=$(MANROFFOPT=-ww MANWIDTH=80 man --warnings=w -l "$page" 2>&1 >/dev/null)
    warnings+=$(groff -ww -z -man "$page" 2>&1)
    if [ -n "$warnings" ]; then
        echo "FAIL: $(basename "$page"): $warnings"
        fail=1
    fi
    text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
    for section in NAME SYNOPSIS OPTIONS "EXIT STATUS" FILES ENVIRONMENT EXAMPLES; do
        grep -q "^$section\$" <<<"$text" || { echo "FAIL: $(basename "$page") has no $section"; fail=1; }
    done
done
exit $fail
