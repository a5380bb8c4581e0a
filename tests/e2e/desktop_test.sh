#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a real X server with a window manager and, unless --no-tray,
# a tray host: start-up, the formula field, the floating clock, "In Tray" and back,
# and a clean exit when the main window is closed.
# Usage: desktop_test.sh VANTILO [--no-tray] [--screenshots DIR]
. "$(dirname "$0")/e2e_lib.sh"
exe=$1; shift
tray=1
shots=""
while [ $# -gt 0 ]; do
    case $1 in
        --no-tray) tray=0 ;;
        --screenshots) shots=$2; shift ;;
    esac
    shift
done

start_x
start_wm
[ $tray -eq 1 ] && start_tray
start_app LANG=de_DE.UTF-8 "$exe"

main=$(wait_window "Vantilo V2.0" 30) || fail "no main window titled \"Vantilo V2.0\""
sleep 2
# The time display: hh:mm of the system clock (allow a minute's turn while reading). The
# controls are found by their captions, wherever the layout puts them.
before=$(date +%H:%M)
text=$(ocr "$main")
after=$(date +%H:%M)
echo "window reads: $text"
grep -q -e "$before" -e "$after" <<<"$text" || fail "time display \"$text\" is not the system time $before"
today=$(date +%d.%m.%Y)
grep -q "$today" <<<"$text" || fail "date display does not show $today"
ok=$(find_word "$main" OK) || fail "no OK button"
front=$(find_word "$main" Vordergrund) || fail "no \"Uhrzeit immer im Vordergrund\" button"
tray_button=$(find_word "$main" Tray) || fail "no \"In Tray\" button"
read -r ok_x ok_y <<<"$ok"
[ -n "$shots" ] && import -window "$main" "$shots/main-window.png"

# The formula field, left of OK: "1+1" and OK opens a message box with "1+1=2".
xdotool mousemove --window "$main" $((ok_x - 60)) "$ok_y" click --repeat 3 1
xdotool key --clearmodifiers ctrl+a BackSpace
xdotool type --delay 80 "1+1"
click "$main" $ok
box=$(wait_other_window "$main" 10) || fail "no message box after OK"
boxtext=$(ocr "$box")
echo "message box reads: $boxtext"
grep -q "1+1=2" <<<"$boxtext" || fail "message box does not say 1+1=2"
xdotool key Return
sleep 0.5

# "Uhrzeit immer im Vordergrund" shows the floating clock, kept above other windows.
click "$main" $front
float=$(wait_other_window "$main" 10) || fail "the floating clock did not appear"
xprop -id "$float" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the floating clock is not on top"
# (The floating clock's own picture comes from floating_clock_test.sh --screenshot.)

# "In Tray": hidden to the tray and restored by a double click on the icon; without a
# tray it minimises instead, and the window manager restores it.
click "$main" $tray_button
if [ $tray -eq 1 ]; then
    wait_gone "Vantilo V2.0" 10 || fail "\"In Tray\" did not hide the main window"
    icon=""
    for w in $(xdotool search --pid "$E2E_APP_PID" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        if [ "$WIDTH" -le 64 ] && [ "$HEIGHT" -le 64 ] && [ "$Y" -lt 40 ] && [ "$X" -gt 1000 ]; then icon=$w; fi
    done
    [ -n "$icon" ] || fail "no tray icon inside the tray"
    xdotool mousemove --window "$icon" 8 8 click --repeat 2 --delay 80 1
    main=$(wait_window "Vantilo V2.0" 10) || fail "double click on the tray icon did not restore the window"
else
    sleep 1
    xprop -id "$main" WM_STATE | grep -q -i iconic || fail "without a tray \"In Tray\" did not minimise"
    xdotool windowmap "$main" windowactivate "$main" 2>/dev/null || true
    main=$(wait_window "Vantilo V2.0" 10) || fail "the minimised window could not be restored"
fi

# Closing the main window ends the program cleanly, floating clock and all.
close_window "Vantilo V2.0"
wait_exit 10
echo "desktop test passed"
