#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One program per session whatever the temporary folder holds. Without a runtime directory,
# and with the folder vantilo-<uid> in the temporary folder made first by another user, a
# second start still hands over to the first (the guard lies in the user's cache folder);
# with the cache folder another user's too, the program says so and does not start.
# Needs root (to make folders of another user); skipped otherwise.
# Usage: foreign_folder_test.sh VANTILO
. "$(dirname "$0")/e2e_lib.sh"
exe=$1
[ "$(id -u)" -eq 0 ] || { echo "skipped: needs root"; exit 77; }
home="$E2E_TMP/home"
mkdir -p "$home"
unset XDG_RUNTIME_DIR
export TMPDIR="$E2E_TMP/tmp"
mkdir -m 1777 "$TMPDIR"
mkdir -m 700 "$TMPDIR/vantilo-$(id -u)"
chown 65534:65534 "$TMPDIR/vantilo-$(id -u)"
export XDG_CACHE_HOME="$E2E_TMP/cache"
start_x
start_wm

main_windows() {
    xdotool search --onlyvisible --name '^Vantilo V2\.0$' 2>/dev/null | wc -l
}

start_app HOME="$home" "$exe"
first=$E2E_APP_PID
main=$(wait_window "Vantilo V2.0" 30) || fail "no main window"
sleep 1
xdotool windowminimize "$main"
wait_gone "Vantilo V2.0" 10 || fail "the main window did not minimise"
status=0
(cd "$E2E_TMP/cwd" && exec env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$E2E_TMP/config" \
    HOME="$home" timeout 15 "$exe") >"$E2E_TMP/second.log" 2>&1 || status=$?
cat "$E2E_TMP/second.log"
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
wait_window "Vantilo V2.0" 10 >/dev/null || fail "the second start did not bring the window back"
sleep 1
[ "$(main_windows)" -eq 1 ] || fail "$(main_windows) main windows after the second start"
kill -0 "$first" 2>/dev/null || fail "the first program ended"
cat "$E2E_TMP/app.log"
grep -q "second start cannot be recognised" "$E2E_TMP/app.log" && fail "the first start ran unguarded"
close_window "Vantilo V2.0"
wait_exit 10

# Nothing left of the user's own: the program says so and ends.
rm -rf "$XDG_CACHE_HOME"
mkdir -p "$XDG_CACHE_HOME/vantilo"
chown 65534:65534 "$XDG_CACHE_HOME/vantilo"
status=0
(cd "$E2E_TMP/cwd" && exec env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$E2E_TMP/config" \
    HOME="$home" timeout 15 "$exe") >"$E2E_TMP/refused.log" 2>&1 || status=$?
cat "$E2E_TMP/refused.log"
[ "$status" -eq 1 ] || fail "the start without a folder of its own ended with status $status"
grep -q "does not start" "$E2E_TMP/refused.log" || fail "the refusal was not said"
echo "foreign folder test passed"
