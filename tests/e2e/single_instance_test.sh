#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One program per session. A second start, while the first one's window is minimised or
# hidden to the tray, brings that window back and ends at once with status 0; there is never
# a second main window. After
# the first one is killed outright, its socket left behind does not block the next start.
# Usage: single_instance_test.sh VANTILO
. "$(dirname "$0")/e2e_lib.sh"
exe=$1
home="$E2E_TMP/home"
mkdir -p "$home"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_x
start_wm
start_tray

# second_start: starts the program again as start_app does and checks that it ends by itself
# within 10 s with status 0, its output in $E2E_TMP/second.log.
second_start() {
    local status=0
    (cd "$E2E_TMP/cwd" && exec env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$E2E_TMP/config" \
        HOME="$home" timeout 10 "$exe") >"$E2E_TMP/second.log" 2>&1 || status=$?
    cat "$E2E_TMP/second.log"
    [ "$status" -eq 0 ] || fail "the second start ended with status $status"
}

# main_windows: the number of visible main windows.
main_windows() {
    xdotool search --onlyvisible --name '^Vantilo V2\.0$' 2>/dev/null | wc -l
}

start_app HOME="$home" "$exe"
first=$E2E_APP_PID
main=$(wait_window "Vantilo V2.0" 30) || fail "no main window"
sleep 1
xdotool windowminimize "$main"
wait_gone "Vantilo V2.0" 10 || fail "the main window did not minimise"

started=$(date +%s%N)
second_start
echo "the second start took $((($(date +%s%N) - started) / 1000000)) ms"
wait_window "Vantilo V2.0" 10 >/dev/null || fail "the second start did not bring the window back"
sleep 1
[ "$(main_windows)" -eq 1 ] || fail "$(main_windows) main windows after the second start"
kill -0 "$first" 2>/dev/null || fail "the first program ended"
[ "$(xdotool getactivewindow)" = "$main" ] || echo "note: the main window is shown but not active"

# Hidden to the tray ("In Tray", "To tray" in English), then started again.
read -r x y < <(find_word "$main" ray) || fail "no \"In Tray\" (\"To tray\") button"
click "$main" "$x" "$y"
wait_gone "Vantilo V2.0" 10 || fail "\"In Tray\" did not hide the main window"
second_start
wait_window "Vantilo V2.0" 10 >/dev/null || fail "the second start did not bring the window back from the tray"
sleep 1
[ "$(main_windows)" -eq 1 ] || fail "$(main_windows) main windows after the second start"

# Help and version answer by themselves while the program runs.
"$exe" --version | grep -q '^Vantilo ' || fail "--version did not answer while the program runs"

# A crash: the lock goes with the process, the socket file stays behind.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
wait_gone "Vantilo V2.0" 10 || fail "the killed program's window stayed"
ls -la "$XDG_RUNTIME_DIR/vantilo"
[ -S "$XDG_RUNTIME_DIR/vantilo/instance-${DISPLAY/:/_}" ] || fail "no socket left behind to test"
start_app HOME="$home" "$exe"
wait_window "Vantilo V2.0" 30 >/dev/null || fail "no main window after a crashed run"
second_start
sleep 1
[ "$(main_windows)" -eq 1 ] || fail "$(main_windows) main windows after the restart"
close_window "Vantilo V2.0"
wait_exit 10
[ ! -e "$XDG_RUNTIME_DIR/vantilo/instance-${DISPLAY/:/_}" ] || fail "the socket outlived a clean end"
echo "single instance test passed"
