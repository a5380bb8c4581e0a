#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM (logout, shutdown) while the alarm rings: the program ends within 2 s with status 0,
# as the tray's Quit ends it, and withdraws the alarm's notification; the settings stay.
# Usage: quit_signal_test.sh VANTILO NOTIFICATION_SERVER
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
mkdir -p "$E2E_TMP/config/vantilo"
cat >"$E2E_TMP/config/vantilo/vantilo.conf" <<'CONF'
[main]
alarm=true
alarmHour=7
alarmMinute=0
alarmSecond=0
CONF
cp "$E2E_TMP/config/vantilo/vantilo.conf" "$E2E_TMP/settings-before"
start_x
start_wm
# libfaketime preloaded (the faketime command would run the program as its child, and the
# signal must reach the program itself).
faketime_lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
[ -n "$faketime_lib" ] || fail "libfaketime is not installed"
start_app HOME="$home" LD_PRELOAD="$faketime_lib" FAKETIME="@$(date +%Y-%m-%d) 06:59:57" "$exe"
wait_window "Vantilo V2.0" 30 >/dev/null || fail "no main window"
for ((i = 0; i < 100; i++)); do grep -q '^notify ' "$E2E_TMP/notifications.log" && break; sleep 0.1; done
cat "$E2E_TMP/notifications.log"
id=$(awk '$1 == "notify" { print $2; exit }' "$E2E_TMP/notifications.log")
[ -n "$id" ] || fail "the alarm's notification did not arrive"

[ "$(readlink "/proc/$E2E_APP_PID/exe")" = "$(readlink -f "$exe")" ] ||
    fail "the started process is $(readlink "/proc/$E2E_APP_PID/exe"), not the program"
started=$(date +%s%N)
kill -TERM "$E2E_APP_PID"
for ((i = 0; i < 200; i++)); do kill -0 "$E2E_APP_PID" 2>/dev/null || break; sleep 0.01; done
took=$((($(date +%s%N) - started) / 1000000))
echo "ended $took ms after SIGTERM"
wait_exit 1
[ "$took" -le 2000 ] || fail "the program took $took ms to end"
cat "$E2E_TMP/app.log"
sleep 0.5
cat "$E2E_TMP/notifications.log"
grep -qx "close $id" "$E2E_TMP/notifications.log" || fail "the notification $id was not withdrawn"
grep -qx 'alarm=true' "$E2E_TMP/config/vantilo/vantilo.conf" || fail "the alarm is no longer set"
echo "quit signal test passed"
