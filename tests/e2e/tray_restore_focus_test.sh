#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A window restored from the tray has the keyboard: after "In Tray" and work in another
# program's window, a double click on the tray icon, and then a single click, bring the main
# window back as the window manager's active window (_NET_ACTIVE_WINDOW) with the input focus,
# so typing goes to it.
# Usage: tray_restore_focus_test.sh VANTILO
. "$(dirname "$0")/e2e_lib.sh"
exe=$1

start_x
start_wm
start_tray
start_app LANG=de_DE.UTF-8 "$exe"
main=$(wait_window "Vantilo V2.0" 30) || fail "no main window titled \"Vantilo V2.0\""
sleep 2
tray_button=$(find_word "$main" Tray) || fail "no \"In Tray\" button"
# Another program's window, where the user works while Vantilo is in the tray.
xlogo -geometry 200x200+40+600 >/dev/null 2>&1 &
E2E_PIDS+=($!)
other=$(wait_window "xlogo" 10) || fail "the other program's window did not appear"

# tray_icon: the id of the program's icon inside the tray (top right).
tray_icon() {
    local w WIDTH HEIGHT X Y SCREEN WINDOW
    for w in $(xdotool search --pid "$E2E_APP_PID" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        if [ "$WIDTH" -le 64 ] && [ "$HEIGHT" -le 64 ] && [ "$Y" -lt 40 ] && [ "$X" -gt 1000 ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# expect_active WINDOW HOW: the window manager names WINDOW as the active window and the X
# input focus is on it (within five seconds).
expect_active() {
    local win=$1 how=$2 active focus i
    for ((i = 0; i < 25; i++)); do
        active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-fA-F]*\).*/\1/p')
        focus=$(xdotool getwindowfocus 2>/dev/null || echo 0)
        [ -n "$active" ] && [ $((active)) -eq "$win" ] && [ "$focus" -eq "$win" ] && return 0
        sleep 0.2
    done
    fail "after $how the active window is ${active:-none} and the focus $focus, not $win"
}

for how in "double click" "click"; do
    click "$main" $tray_button
    wait_gone "Vantilo V2.0" 10 || fail "\"In Tray\" did not hide the main window"
    icon=$(tray_icon) || fail "no tray icon inside the tray"
    # The user works in the other window: it is active and has their latest input.
    click "$other" 100 100
    xdotool key --window "$other" space
    expect_active "$other" "a click into the other program's window"
    if [ "$how" = "double click" ]; then
        xdotool mousemove --window "$icon" 8 8 click --repeat 2 --delay "${E2E_CLICK_DELAY:-80}" 1
    else
        xdotool mousemove --window "$icon" 8 8 click 1
    fi
    main=$(wait_window "Vantilo V2.0" 10) || fail "a $how on the tray icon did not restore the window"
    expect_active "$main" "a $how on the tray icon"
    echo "restored by a $how: active and focused"
    sleep 1
done

close_window "Vantilo V2.0"
wait_exit 10
echo "tray restore focus test passed"
