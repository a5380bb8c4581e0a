#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of vantilo-calc: options complete, nothing inside a formula or a
# --var value is completed.
# Usage: completion_test.sh COMPLETION_FILE
set -euo pipefail
complete() { :; }  # the real builtin needs an interactive shell; only the function is tested
. "$1"
fail=0
expect() {  # expect "WORDS..." "COMPLETIONS"
    read -ra COMP_WORDS <<<"$1"
    [[ $1 == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _vantilo_calc
    local got="${COMPREPLY[*]}"
    [ "$got" = "$2" ] || { echo "FAIL: \"$1\" completes to \"$got\", expected \"$2\""; fail=1; }
}
expect "vantilo-calc --v" "--var --version"
expect "vantilo-calc --j" "--json"
expect "vantilo-calc --json --no" "--no-samples"
expect "vantilo-calc --var " ""
expect "vantilo-calc -- --v" ""
expect "vantilo-calc 1+" ""
exit $fail
