#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Settings outlive a restart: the alarm is set on the main window, a formula evaluated, the
# floating clock shown and the main window moved; the program quits, and a second start (its
# clock a few seconds before the alarm) still has it all and rings: ALSA writes what the
# program plays to a file, which must then hold the 800 Hz alarm tone. Between the runs the
# floating clock's place is edited to one mostly beyond the screen, as a smaller screen would
# leave it: it must come back whole on the screen.
# Usage: persistence_test.sh VANTILO
. "$(dirname "$0")/e2e_lib.sh"
exe=$1
home="$E2E_TMP/home"
config="$E2E_TMP/config"
alsa_to_file "$home"
start_x
start_wm

# wait_gone_id WINDOW: succeeds once the window is no longer shown.
wait_gone_id() {
    local i
    for ((i = 0; i < 50; i++)); do
        xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | grep -q -x "$1" || return 0
        sleep 0.2
    done
    return 1
}

# type_next VALUE: moves the focus on with Tab and types VALUE into the spin box it reaches.
type_next() {
    xdotool key Tab
    xdotool key --clearmodifiers ctrl+a BackSpace
    xdotool type --delay 80 "$1"
    sleep 0.3
}

# First run: the alarm at 04:10:20, switched on. The alarm's check box is found by its
# caption; its three spin boxes follow it in the tab order.
start_app HOME="$home" XDG_CONFIG_HOME="$config" "$exe"
main=$(wait_window "Vantilo V2.0" 30) || fail "no main window"
sleep 1
read -r x y < <(find_word "$main" "Alarm") || fail "no \"Alarm\" check box found"
click "$main" "$x" "$y"
type_next 4
type_next 10
type_next 20
xdotool key Tab
sleep 0.5

# A formula, evaluated with OK (the field lies left of it); its box closed with Enter.
read -r ok_x ok_y < <(find_word "$main" OK) || fail "no OK button"
# The floating clock's button, in German or English as the system's language has it.
read -r front_x front_y < <(find_word "$main" Vordergrund || find_word "$main" always) ||
    fail "no \"Uhrzeit immer im Vordergrund\" button"
xdotool mousemove --window "$main" $((ok_x - 60)) "$ok_y" click --repeat 3 1
xdotool key --clearmodifiers ctrl+a BackSpace
xdotool type --delay 80 "6*7"
click "$main" "$ok_x" "$ok_y"
box=$(wait_other_window "$main" 10) || fail "no message box after OK"
xdotool windowactivate --sync "$box" key Return
wait_gone_id "$box" || fail "the message box did not close"

# The floating clock shown; the main window moved.
click "$main" "$front_x" "$front_y"
wait_other_window "$main" 10 >/dev/null || fail "the floating clock did not appear"
# Moved by the window manager, as a user's drag moves it.
wmctrl -r "Vantilo V2.0" -e 0,150,100,-1,-1
sleep 1
# client_area WINDOW: "X Y WIDTH HEIGHT" of the window's inside, on the screen.
client_area() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}
main_place() {
    local x y w h
    read -r x y w h < <(client_area "$1")
    echo "$x $y"
}
read -r moved_x moved_y < <(main_place "$main")
echo "main window moved to $moved_x,$moved_y"
close_window "Vantilo V2.0"
wait_exit 10
conf="$config/vantilo/vantilo.conf"
[ -f "$conf" ] || fail "no settings file at $conf"
cat "$conf"
grep -qx 'alarm=true' "$conf" || fail "the alarm's switch was not remembered"
grep -qx 'alarmHour=4' "$conf" && grep -qx 'alarmMinute=10' "$conf" &&
    grep -qx 'alarmSecond=20' "$conf" || fail "the alarm's time was not remembered"
grep -qx 'formula1=6\*7' "$conf" && grep -qx 'result1=42' "$conf" ||
    fail "the formula was not remembered"
grep -qx 'shown=true' "$conf" || fail "the floating clock's shown state was not remembered"
grep -q '^windowX=' "$conf" || fail "the main window's place was not remembered"
rm -f "$E2E_TMP"/played.raw*
# As if the screen had been larger: the floating clock near the corner of a 2560x1440 one.
sed -i -e 's/^x=.*/x=2300/' -e 's/^y=.*/y=1380/' "$conf"

# Second run, five seconds before the alarm.
start_app HOME="$home" XDG_CONFIG_HOME="$config" \
    faketime -f "@$(date +%Y-%m-%d) 04:10:15" "$exe"
main=$(wait_window "Vantilo V2.0" 30) || fail "no main window on the second start"
# (Found by its title: under faketime the program's process id is not the one started.)
float=$(wait_window "(Uhrzeit|Time)" 10) || fail "the floating clock is not shown on the second start"
sleep 1
read -r back_x back_y < <(main_place "$main")
echo "main window back at $back_x,$back_y"
[ "${back_x#-}" -ge 0 ] && [ $((back_x - moved_x)) -le 2 ] && [ $((moved_x - back_x)) -le 2 ] &&
    [ $((back_y - moved_y)) -le 2 ] && [ $((moved_y - back_y)) -le 2 ] ||
    fail "the main window came back at $back_x,$back_y, not at $moved_x,$moved_y"
read -r X Y WIDTH HEIGHT < <(client_area "$float")
echo "floating clock at $X,$Y, $WIDTH x $HEIGHT"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] ||
    fail "the floating clock is not whole on the 1280x1024 screen"
sleep 10  # five seconds to the alarm, then a few of its tones
# At least two seconds of 800 Hz.
python3 "$(dirname "$0")/played_tone.py" "$E2E_TMP" 800 15 $((2 * 11025)) ||
    fail "the played sound holds no 800 Hz alarm tone"
close_window "Vantilo V2.0"
wait_exit 10
grep -qx 'alarm=true' "$conf" || fail "the alarm is no longer set after the second run"
echo "persistence test passed"
