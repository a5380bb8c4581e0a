#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A short formula with a giant result (4,000,000 characters): the tick goes on while it is
# evaluated and shown (no gap of more than 2 s in the tick log), the box shows it, and the
# program ends normally afterwards.
# Usage: giant_result_test.sh VANTILO [REPEAT] (REPEAT 64 gives 4 M characters, 16 gives 1 M)
. "$(dirname "$0")/e2e_lib.sh"
exe=$1
repeat=${2:-64}
home="$E2E_TMP/home"
mkdir -p "$home"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
ticks="$E2E_TMP/ticks"
start_x
start_wm
start_app HOME="$home" VANTILO_TICK_LOG="$ticks" "$exe"
main=$(wait_window "Vantilo V2.0" 30) || fail "no main window"
sleep 2
read -r ok_x ok_y < <(find_word "$main" OK) || fail "no OK button"
xdotool mousemove --window "$main" $((ok_x - 60)) "$ok_y" click --repeat 3 1
xdotool key --clearmodifiers ctrl+a BackSpace
formula="replace(replace(prefix(250,\"x\",\"x\"),\"x\",prefix(250,\"x\",\"x\"),1,0),\"x\",prefix($repeat,\"x\",\"x\"),1,0)"
xdotool type --delay 20 "$formula"
sleep 0.5
pressed=$(date +%s%3N)
xdotool key Return
box=$(wait_other_window "$main" 300) || fail "no message box after Enter"
shown=$(date +%s%3N)
echo "the box came $((shown - pressed)) ms after Enter"
sleep 3
grep VmRSS "/proc/$E2E_APP_PID/status" || true
checked=$(date +%s%3N)
# The largest gap between ticks from Enter until now (the tick before Enter included).
gap=$(awk -v from="$pressed" -v to="$checked" '
    $1 < from { last = $1; next }
    $1 <= to { if (last && $1 - last > gap) gap = $1 - last; last = $1 }
    END { print gap + 0 }' "$ticks")
echo "largest gap between ticks: $gap ms"
[ "$gap" -gt 0 ] && [ "$gap" -le 2000 ] || fail "the tick stopped for $gap ms"
xdotool windowactivate --sync "$box" key Return
sleep 1
close_window "Vantilo V2.0"
wait_exit 10
conf="$E2E_TMP/config/vantilo/vantilo.conf"
result=$(grep '^result1=' "$conf") || fail "the formula was not remembered"
echo "remembered result: ${#result} characters"
[ "${#result}" -le 5000 ] || fail "the remembered result is not cut"
echo "giant result test passed"
