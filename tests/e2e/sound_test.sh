#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sound heard from outside: ALSA writes what the program plays to a file (one per opening of
# the device), and a watcher notes when each file appears and how it grows.
#  1. The hourly chime: a few seconds before 03:00, three one-second tones of 500 Hz.
#  2. The noon chime with the beeper every two seconds: twelve whole chime tones and the
#     beeps, one tone at a time, never two at once.
#  3. A ringing alarm stopped by a click on its STOP button: the sound ends within 0.3 s.
#  4. A sound device that blocks (a file plugin writing into a pipe nobody reads) while the
#     beeper plays: closing the window still ends the program within 2 s, measured by the
#     program itself from the start of its end to its last step (VANTILO_QUIT_LOG), so a
#     loaded machine's slow window manager and shell do not count; from outside, only that
#     the process is gone soon after. (Without faketime: its fake clock does not reach the
#     waits the player's end uses.)
# Usage: sound_test.sh VANTILO
. "$(dirname "$0")/e2e_lib.sh"
exe=$1
home="$E2E_TMP/home"
alsa_to_file "$home"
start_x
start_wm

# watch_sound SECONDS: notes every 10 ms the size of each played.raw* file, as lines
# "TIME FILE SIZE PREVIOUS" in $E2E_TMP/watch.log, for SECONDS seconds (in the background).
# PREVIOUS is the watcher's look before: the change happened after it. On a loaded machine
# the watcher may sleep for a second (or start late, after the first tones), and what it
# then sees at once happened some time in between; the checks below count only what the
# looks prove.
watch_sound() {
    python3 - "$E2E_TMP" "$1" >"$E2E_TMP/watch.log" <<'PY' &
import glob, os, sys, time
folder, seconds = sys.argv[1], float(sys.argv[2])
end = time.time() + seconds
sizes = {}
previous = 0.0  # what is there at the first look may have been there for any time
while time.time() < end:
    now = time.time()
    for f in glob.glob(os.path.join(folder, "played.raw*")):
        try:
            size = os.path.getsize(f)
        except OSError:
            continue
        if sizes.get(f) != size:
            sizes[f] = size
            print(f"{now:.3f} {os.path.basename(f)} {size} {previous:.3f}", flush=True)
    previous = now
    time.sleep(0.01)
print(f"{time.time():.3f} END 0 {previous:.3f}", flush=True)
PY
    E2E_PIDS+=($!)
}

# The tones the watcher saw: per file its first sight, its last growth and its final size,
# and the look before the first sight (the file appeared between the two).
# A tone still growing when the watcher stopped is left out: its size says nothing yet.
TONES_PY='
import collections, sys
first, last, size, before = {}, {}, collections.OrderedDict(), {}
watch_end = None
for line in open(sys.argv[1]):
    t, f, n, p = line.split()
    if f == "END":
        watch_end = float(t)
        continue
    first.setdefault(f, float(t))
    before.setdefault(f, float(p))
    last[f] = float(t)
    size[f] = int(n)
tones = [(first[f], last[f], size[f], f) for f in size]
tones.sort()
if tones and watch_end is not None and watch_end - tones[-1][1] < 0.3:
    print(f"left out {tones[-1][3]}: still sounding when the watch ended")
    tones.pop()
'

# 1. The hourly chime.
start_app HOME="$home" faketime -f "@$(date +%Y-%m-%d) 02:59:57" "$exe"
wait_window "Vantilo V2.0" 30 >/dev/null || fail "no main window"
sleep 9   # three seconds to the hour, three tones, and margin
# Three seconds of 500 Hz, give or take less than a quarter of a second.
python3 "$(dirname "$0")/played_tone.py" "$E2E_TMP" 500 10 $((3 * 11025 - 11025 / 4 + 1)) \
    $((3 * 11025 + 11025 / 4 - 1)) || fail "the played sound is not three one-second 500 Hz tones"
close_window "Vantilo V2.0"
wait_exit 10

# 2. Noon with the beeper every two seconds, one beep each.
rm -f "$E2E_TMP"/played.raw*
mkdir -p "$E2E_TMP/config/vantilo"
cat >"$E2E_TMP/config/vantilo/vantilo.conf" <<CONF
[main]
hourlyChime=true
quarterChime=false
beeper=true
beeperInterval=2
beeperCount=1
CONF
start_app HOME="$home" faketime -f "@$(date +%Y-%m-%d) 11:59:56" "$exe"
wait_window "Vantilo V2.0" 30 >/dev/null || fail "no main window at noon"
watch_sound 22
sleep 23
python3 - "$E2E_TMP/watch.log" <<PY || fail "the noon chime and the beeps overlapped or were not whole"
$TONES_PY
rate = 11025
chime = [t for t in tones if t[2] == rate]
beeps = [t for t in tones if t[2] == rate // 2]
print(f"{len(tones)} tones: {len(chime)} chime tones, {len(beeps)} beeps")
overlaps = 0
for (a_start, _, a_size, a), (b_start, _, _, b) in zip(tones, tones[1:]):
    # A tone sounds from its opening for as long as its samples last: it opened after the
    # look before its first sight, and the next one opened before its own first sight.
    a_end = before[a] + a_size / rate
    if b_start < a_end - 0.1:
        overlaps += 1
        print(f"{b} started {a_end - b_start:.2f} s before {a} ended")
    elif 0 < before[a] < a_start - 0.1:
        print(f"(the watcher slept {a_start - before[a]:.2f} s before it saw {a})")
# Bursts that fall due while the chime plays are dropped, so the beeps come before the chime
# and go on after it.
after = [t for t in beeps if chime and t[0] > chime[-1][0]]
ok = len(chime) == 12 and len(beeps) >= 3 and len(after) >= 2 and overlaps == 0 and \
    all(t[2] in (rate, rate // 2) for t in tones)
sys.exit(0 if ok else 1)
PY
close_window "Vantilo V2.0"
wait_exit 10

# 3. The alarm at 08:00:03, stopped with a click while it rings.
rm -f "$E2E_TMP"/played.raw*
cat >"$E2E_TMP/config/vantilo/vantilo.conf" <<CONF
[main]
hourlyChime=false
quarterChime=false
beeper=false
alarm=true
alarmHour=8
alarmMinute=0
alarmSecond=3
CONF
start_app HOME="$home" faketime -f "@$(date +%Y-%m-%d) 08:00:00" "$exe"
main=$(wait_window "Vantilo V2.0" 30) || fail "no main window for the alarm"
watch_sound 25
sleep 5
read -r x y < <(find_word "$main" "STOP") || fail "no STOP button while the alarm rings"
xdotool mousemove --window "$main" "$x" "$y"
sleep 0.3
clicked=$(date +%s.%N)
xdotool click 1
sleep 3
python3 - "$E2E_TMP/watch.log" "$clicked" <<PY || fail "the sound went on after the STOP click"
$TONES_PY
rate = 11025
clicked = float(sys.argv[2])
# Each tone opened after the look before its first sight.
ends = [before[f] + size / rate for _, _, size, f in tones]
print(f"{len(tones)} alarm tones; the last one ends {max(ends) - clicked:.3f} s after the click")
later = [t for t in tones if before[t[3]] > clicked + 0.05]
sys.exit(0 if tones and not later and max(ends) <= clicked + 0.3 else 1)
PY
close_window "Vantilo V2.0"
wait_exit 10
# 4. A device that blocks.
stuck="$E2E_TMP/stuck"
mkdir -p "$stuck"
mkfifo "$stuck/sound.pipe"
cat >"$stuck/.asoundrc" <<ASOUND
pcm.!default {
    type file
    slave.pcm "null"
    file "$stuck/sound.pipe"
    format "raw"
}
ASOUND
cat >"$E2E_TMP/config/vantilo/vantilo.conf" <<CONF
[main]
hourlyChime=false
quarterChime=false
beeper=true
beeperInterval=1
beeperCount=1
CONF
quit_log="$E2E_TMP/quit.log"
start_app HOME="$stuck" VANTILO_QUIT_LOG="$quit_log" "$exe"
wait_window "Vantilo V2.0" 30 >/dev/null || fail "no main window with the blocked device"
sleep 3
closed=$(date +%s.%N)
close_window "Vantilo V2.0"
# A hang would keep it running; 10 s is far beyond any scheduling delay.
for _ in $(seq 1 200); do kill -0 "$E2E_APP_PID" 2>/dev/null || break; sleep 0.05; done
kill -0 "$E2E_APP_PID" 2>/dev/null && fail "still running 10 s after the window closed"
outside=$(python3 -c "import time; print(f'{time.time() - $closed:.2f}')")
cat "$quit_log"
took=$(awk '$1 == "quit" { q = $2 } $1 == "ended" { e = $2 } END { if (q && e) printf "%.2f", (e - q) / 1000 }' "$quit_log")
[ -n "$took" ] || fail "the program did not log its end"
echo "ended $took s after it began to end ($outside s after the window was asked to close)"
python3 -c "import sys; sys.exit(0 if $took <= 2.0 else 1)" || fail "took $took s to end"
grep -q "does not answer" "$E2E_TMP/app.log" || fail "the blocked device was not reported"
echo "sound test passed"
