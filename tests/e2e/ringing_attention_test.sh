#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The alarm rings in the active main window, then another program's window covers it and
# takes the focus: the main window demands attention (_NET_WM_STATE_DEMANDS_ATTENTION). Back
# in the main window, Escape stops the ringing and the STOP button goes.
# Usage: ringing_attention_test.sh VANTILO
. "$(dirname "$0")/e2e_lib.sh"
exe=$1
start_x
start_wm
# The program's clock a little before the alarm, which is set through the window.
start_app LANG=de_DE.UTF-8 faketime -f "@$(date +%Y-%m-%d) 04:10:00" "$exe"
main=$(wait_window "Vantilo V2.0" 30) || fail "no main window"
sleep 1
read -r x y < <(find_word "$main" "Alarm") || fail "no \"Alarm\" check box found"
click "$main" "$x" "$y"
for value in 4 10 20; do
    xdotool key Tab
    xdotool key --clearmodifiers ctrl+a BackSpace
    xdotool type --delay 80 "$value"
done
xdotool key Tab

# The alarm rings at 04:10:20 in the active window: nothing to ask for yet.
rang=""
for _ in $(seq 30); do
    if find_word "$main" STOP >/dev/null; then rang=1; break; fi
    sleep 0.5
done
[ -n "$rang" ] || fail "the alarm did not ring"
xprop -id "$main" _NET_WM_STATE | grep -q DEMANDS_ATTENTION && fail "the active window asked for attention"

# Another program covers the window and takes the focus.
eval "$(xdotool getwindowgeometry --shell "$main")"
xlogo -geometry "${WIDTH}x${HEIGHT}+${X}+${Y}" >/dev/null 2>&1 &
E2E_PIDS+=($!)
cover=$(wait_window "xlogo" 10) || fail "the covering window did not appear"
xdotool windowactivate --sync "$cover" 2>/dev/null || true
attention=""
for _ in $(seq 20); do
    state=$(xprop -id "$main" _NET_WM_STATE)
    if grep -q _NET_WM_STATE_DEMANDS_ATTENTION <<<"$state"; then attention=1; break; fi
    sleep 0.5
done
echo "main window state: $state"
[ -n "$attention" ] || fail "the ringing window did not demand attention when covered"

# Back in the window: Escape stops what rings, and the STOP button goes.
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
sleep 1
xdotool key Escape
sleep 1.5
find_word "$main" STOP >/dev/null && fail "Escape did not stop the alarm"
close_window "Vantilo V2.0"
wait_exit 10
echo "ringing attention test passed"
