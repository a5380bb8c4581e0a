#!/usr/bin/env bash
# Settings outlive a restart: the alarm is set on the main window, the program quits, and a
# second start (its clock a few seconds before the alarm) still has it set and rings: ALSA
# writes what the program plays to a file, which must then hold the 800 Hz alarm tone.
# Usage: persistence_test.sh VANTILO
. "$(dirname "$0")/e2e_lib.sh"
exe=$1
home="$E2E_TMP/home"
config="$E2E_TMP/config"
alsa_to_file "$home"
start_x
start_wm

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
close_window "Vantilo V2.0"
wait_exit 10
conf="$config/vantilo/vantilo.conf"
[ -f "$conf" ] || fail "no settings file at $conf"
cat "$conf"
grep -qx 'alarm=true' "$conf" || fail "the alarm's switch was not remembered"
grep -qx 'alarmHour=4' "$conf" && grep -qx 'alarmMinute=10' "$conf" &&
    grep -qx 'alarmSecond=20' "$conf" || fail "the alarm's time was not remembered"
rm -f "$E2E_TMP"/played.raw*

# Second run, five seconds before the alarm.
start_app HOME="$home" XDG_CONFIG_HOME="$config" \
    faketime -f "@$(date +%Y-%m-%d) 04:10:15" "$exe"
wait_window "Vantilo V2.0" 30 >/dev/null || fail "no main window on the second start"
sleep 10  # five seconds to the alarm, then a few of its tones
python3 - "$E2E_TMP" <<'PY' || fail "the played sound holds no 800 Hz alarm tone"
import glob, os, sys
files = sorted(glob.glob(os.path.join(sys.argv[1], "played.raw*")), key=lambda f: (len(f), f))
data = b"".join(open(f, "rb").read() for f in files)
rate = 11025
print(f"played {len(data)} samples ({len(data) / rate:.2f} s)")
crossings = sum(1 for a, b in zip(data, data[1:]) if a < 127 <= b)
freq = crossings / (len(data) / rate) if data else 0
print(f"about {freq:.0f} Hz")
sys.exit(0 if len(data) >= 2 * rate and abs(freq - 800) < 15 else 1)
PY
close_window "Vantilo V2.0"
wait_exit 10
grep -qx 'alarm=true' "$conf" || fail "the alarm is no longer set after the second run"
echo "persistence test passed"
