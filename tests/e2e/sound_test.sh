#!/usr/bin/env bash
# The hourly chime heard from outside: ALSA writes what the program plays to a file,
# the program's clock starts a few seconds before 03:00, and the files must then hold
# three one-second tones of 500 Hz.
# Usage: sound_test.sh VANTILO
. "$(dirname "$0")/e2e_lib.sh"
exe=$1
home="$E2E_TMP/home"
alsa_to_file "$home"
start_x
start_wm
start_app HOME="$home" faketime -f "@$(date +%Y-%m-%d) 02:59:57" "$exe"
wait_window "Vantilo V2.0" 30 >/dev/null || fail "no main window"
sleep 9   # three seconds to the hour, three tones, and margin
python3 - "$E2E_TMP" <<'PY' || fail "the played sound is not three one-second 500 Hz tones"
import glob, os, sys
# One file per opening of the device: played.raw, then played.raw.0001, ...
files = sorted(glob.glob(os.path.join(sys.argv[1], "played.raw*")),
               key=lambda f: (len(f), f))
data = b"".join(open(f, "rb").read() for f in files)
rate = 11025
print(f"played {len(data)} samples ({len(data) / rate:.2f} s)")
# Rising crossings of the centre line 127 per second of sound give the frequency.
crossings = sum(1 for a, b in zip(data, data[1:]) if a < 127 <= b)
freq = crossings / (len(data) / rate) if data else 0
print(f"about {freq:.0f} Hz")
sys.exit(0 if abs(len(data) - 3 * rate) < rate // 4 and abs(freq - 500) < 10 else 1)
PY
close_window "Vantilo V2.0"
wait_exit 10
echo "sound test passed"
