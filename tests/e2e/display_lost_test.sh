#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The display goes away (the X server killed) while the alarm rings, a moment after a change:
# the change is in the settings file and the alarm's notification is withdrawn.
# Usage: display_lost_test.sh VANTILO NOTIFICATION_SERVER
. "$(dirname "$0")/e2e_lib.sh"
exe=$1
server=$2
home="$E2E_TMP/home"
mkdir -p "$home"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A session bus of the test's own with a notification server on it.
start_notification_bus "$server"

# The alarm at 07:00:00, switched on; the program's clock starts three seconds before.
conf="$E2E_TMP/config/vantilo/vantilo.conf"
mkdir -p "$(dirname "$conf")"
cat >"$conf" <<'CONF'
[main]
alarm=true
alarmHour=7
alarmMinute=0
alarmSecond=0
windowX=400
windowY=300
CONF
start_x
xvfb_pid=${E2E_PIDS[-1]}
start_wm
faketime_lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
[ -n "$faketime_lib" ] || fail "libfaketime is not installed"
start_app HOME="$home" LD_PRELOAD="$faketime_lib" FAKETIME="@$(date +%Y-%m-%d) 06:59:57" "$exe"
wait_window "Vantilo V2.0" 60 >/dev/null || { cat "$E2E_TMP/app.log"; fail "no main window"; }
for ((i = 0; i < 300; i++)); do grep -q '^notify ' "$E2E_TMP/notifications.log" && break; sleep 0.1; done
id=$(awk '$1 == "notify" { print $2; exit }' "$E2E_TMP/notifications.log")
[ -n "$id" ] || fail "the alarm's notification did not arrive"
sleep 1
grep '^windowX=' "$conf" || true

# The main window moved (a change that waits a moment before it is written), then the X
# server gone.
wmctrl -r "Vantilo V2.0" -e 0,120,80,-1,-1
sleep 0.2
kill -KILL "$xvfb_pid"
for ((i = 0; i < 100; i++)); do kill -0 "$E2E_APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$E2E_APP_PID" 2>/dev/null && fail "the program did not end without its display"
wait "$E2E_APP_PID" || echo "the program ended with status $?"
cat "$E2E_TMP/app.log"
sleep 0.5
cat "$E2E_TMP/notifications.log"
cat "$conf"
grep -qx 'alarm=true' "$conf" || fail "the alarm is no longer set"
grep -qx 'windowX=400' "$conf" && fail "the move just before the end was not written"
grep -q '^windowX=' "$conf" || fail "no window place in the settings"
grep -qx "close $id" "$E2E_TMP/notifications.log" || fail "the notification $id was not withdrawn"
echo "display lost test passed"
