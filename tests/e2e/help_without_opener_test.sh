#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Help always answers: on a desktop with nothing to open a file with, F1 in the main window
# shows a window that says where the manual lies, and its path is the manual's own.
#   (default)        no xdg-open nor any other launcher on the PATH at all;
#   --opener-fails   an xdg-open that finds no application, as xdg-open does without a PDF
#                    viewer (it ends with status 3).
# Usage: help_without_opener_test.sh VANTILO [--opener-fails]
. "$(dirname "$0")/e2e_lib.sh"
exe=$1 mode=${2:-}
start_x
start_wm

# The program is started by its full path; its PATH holds no launcher but the fake one.
bin="$E2E_TMP/path"
mkdir -p "$bin"
if [ "$mode" = --opener-fails ]; then
    printf '#!/bin/sh\necho "xdg-open: no method available for opening '\''$1'\''" >&2\nexit 3\n' \
        >"$bin/xdg-open"
    chmod +x "$bin/xdg-open"
fi
start_app PATH="$bin" LANG=C.UTF-8 "$exe"
main=$(wait_window "Vantilo V2.0" 30) || fail "no main window"
sleep 1
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key --window "$main" F1
dialog=$(wait_other_window "$main" 10) || fail "F1 showed nothing"
sleep 0.5
text=$(ocr "$dialog")
echo "$text"
# In either language, whichever the system's is.
grep -Eqi "manual|handbuch" <<<"$text" || fail "the window does not speak of the manual"
grep -Eqi "Vantilo-(Manual|Handbuch)" <<<"${text// /}" ||
    fail "the window does not name the manual's file"
xdotool search --onlyvisible --pid "$E2E_APP_PID" | grep -qx "$main" || fail "the main window went away"
close_window "Vantilo V2.0"
wait_exit 10
