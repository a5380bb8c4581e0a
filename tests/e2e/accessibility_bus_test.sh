#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window as a screen reader reads it over the accessibility bus (AT-SPI), with the
# formula panel open: every button, check box, field, list, slider and display has a name,
# none is named by its value, the language box is "Sprache" (or "Language"), the blank
# countdown and stopwatch displays are named. And the window manager offers no maximise for
# the fixed-size window.
# Usage: accessibility_bus_test.sh VANTILO
if [ -z "${VANTILO_BUS_INNER:-}" ]; then
    exec env VANTILO_BUS_INNER=1 dbus-run-session -- bash "$0" "$@"
fi
. "$(dirname "$0")/e2e_lib.sh"
exe=$1
start_x
start_wm
start_app QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME="$E2E_TMP/home" "$exe"
win=$(wait_window "Vantilo V2.0" 30) || fail "no main window"
sleep 1

# The window manager's view: no maximise among the allowed actions.
actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
echo "$actions"
case $actions in
    *MAXIMIZE*) fail "the window manager offers to maximise the fixed-size window" ;;
esac

# The formula panel opens with typing into the field.
xdotool windowactivate --sync "$win" 2>/dev/null || true
sleep 0.5
read -r fx fy < <(/usr/bin/python3 - "$E2E_APP_PID" <<'PY'
import sys, time
import pyatspi
pid = int(sys.argv[1])
for _ in range(50):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            field = pyatspi.findDescendant(
                app, lambda a: a.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)
                and a.name in ("Formel", "Formula"))
            if field:
                x, y, w, h = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print(x + w // 2, y + h // 2)
                sys.exit(0)
    time.sleep(0.2)
sys.exit("the formula field is not on the accessibility bus")
PY
) || fail "no formula field over the bus"
xdotool mousemove "$fx" "$fy" click 1 type "2"
sleep 1

/usr/bin/python3 - "$E2E_APP_PID" <<'PY' || fail "the screen reader's walk found problems"
import sys
import pyatspi

pid = int(sys.argv[1])
app = next(a for a in pyatspi.Registry.getDesktop(0)
           if a is not None and a.get_process_id() == pid)
CONTROLS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX,
            pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT,
            pyatspi.ROLE_LIST, pyatspi.ROLE_LINK}

def value_of(acc):
    try:
        return acc.queryText().getText(0, -1).strip()
    except NotImplementedError:
        pass
    try:
        return str(int(acc.queryValue().currentValue))
    except NotImplementedError:
        return ""

problems, names, seen = [], {}, 0
def walk(acc, depth=0):
    global seen
    if acc is None or depth > 30:
        return
    role = acc.getRole()
    name = (acc.name or "").strip()
    showing = acc.getState().contains(pyatspi.STATE_SHOWING)
    if role in CONTROLS and showing:
        seen += 1
        value = value_of(acc)
        if role == pyatspi.ROLE_COMBO_BOX:
            try:
                value = acc.querySelection().getSelectedChild(0).name or value
            except Exception:
                pass
        where = f"{acc.getRoleName()} {name!r}"
        if not name:
            problems.append(f"{where}: no name")
        elif value and name == value:
            problems.append(f"{where}: named by its value")
    names.setdefault(role, []).append(name)
    for child in acc:
        walk(child, depth + 1)

walk(app)
print(f"{seen} controls shown")
labels = names.get(pyatspi.ROLE_LABEL, [])
combos = names.get(pyatspi.ROLE_COMBO_BOX, [])
if not any(n in ("Sprache", "Language") for n in combos):
    problems.append(f"no language box named Sprache or Language among {combos}")
for pair in (("Countdown", "Countdown"), ("Stoppuhr", "Stopwatch")):
    if not any(n in pair for n in labels):
        problems.append(f"no display named {pair[0]} / {pair[1]}")
if seen < 20:
    problems.append(f"only {seen} controls found")
for p in problems:
    print("FAIL:", p)
sys.exit(1 if problems else 0)
PY
echo "accessibility bus test passed"
