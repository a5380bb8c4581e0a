#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vantilo-calc as a coprocess: its output is a pipe, so it buffers its answers, yet each
# answer must arrive before the peer sends the next line.
# Usage: coprocess_test.sh VANTILO_CALC
set -euo pipefail
coproc CALC { exec "$1"; }
pid=$CALC_PID
ask() {
    local answer
    echo "$1" >&"${CALC[1]}"
    IFS= read -r -t 5 answer <&"${CALC[0]}" || { echo "FAIL: no answer to $1 within 5 s" >&2; exit 1; }
    [ "$answer" = "$2" ] || { echo "FAIL: $1 gave \"$answer\", expected \"$2\"" >&2; exit 1; }
}
ask 'a:=6*7' 42
ask 'a+1' 43
ask '1+' 'error: Missing or unknown operand'
ask 'x' 100
# End of input: the program ends, with status 1 for the formula that failed.
eval "exec ${CALC[1]}>&-"
status=0
wait "$pid" || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, expected 1" >&2; exit 1; }
