# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the end-to-end tests: a private X server, a window manager, a tray
# host, the program under test, and reading what is on the screen.
set -euo pipefail

E2E_TMP=$(mktemp -d /tmp/vantilo-e2e.XXXXXX)
E2E_PIDS=()
E2E_APP_PID=""

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        import -window root "$E2E_TMP/fail.png" 2>/dev/null && echo "screen at failure: $E2E_TMP/fail.png" >&2
        cp "$E2E_TMP/fail.png" "/tmp/vantilo-e2e-fail-$(basename "$0" .sh).png" 2>/dev/null || true
    fi
    exit 1
}

# start_x [WIDTHxHEIGHT]: starts Xvfb (1280x1024 unless given) on a free display and exports
# DISPLAY.
start_x() {
    local size=${1:-1280x1024}
    exec 5> "$E2E_TMP/displayfd"
    Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    local n=0
    until [ -s "$E2E_TMP/displayfd" ]; do
        sleep 0.1; n=$((n + 1)); [ $n -lt 100 ] || fail "Xvfb did not start"
    done
    export DISPLAY=":$(head -n1 "$E2E_TMP/displayfd")"
}

start_wm() {
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    sleep 1
    xsetroot -solid "#3a6ea5"
}

start_tray() {
    trayer --edge top --align right --widthtype pixel --width 120 --height 32 \
        --transparent false >"$E2E_TMP/trayer.log" 2>&1 &
    E2E_PIDS+=($!)
    sleep 1
}

# start_app [VAR=value...] COMMAND...: starts the program in a scratch directory, its
# settings in a scratch configuration folder (never the real home's).
# start_notification_bus SERVER: a session bus of the test's own, with SERVER (the test
# notification server) on it, logging to $E2E_TMP/notifications.log.
start_notification_bus() {
    dbus-daemon --session --nofork --print-address=3 3>"$E2E_TMP/bus" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    for ((i = 0; i < 50; i++)); do [ -s "$E2E_TMP/bus" ] && break; sleep 0.1; done
    [ -s "$E2E_TMP/bus" ] || fail "no private session bus"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_TMP/bus")
    "$1" >"$E2E_TMP/notifications.log" 2>&1 &
    E2E_PIDS+=($!)
    for ((i = 0; i < 50; i++)); do
        grep -q '^ready$' "$E2E_TMP/notifications.log" && break
        sleep 0.1
    done
    grep -q '^ready$' "$E2E_TMP/notifications.log" || fail "the notification server did not start"
}

start_app() {
    mkdir -p "$E2E_TMP/cwd"
    (cd "$E2E_TMP/cwd" && exec env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$E2E_TMP/config" "$@") \
        >"$E2E_TMP/app.log" 2>&1 &
    E2E_APP_PID=$!
    E2E_PIDS+=($E2E_APP_PID)
}

# wait_window NAME [SECONDS]: prints the id of the first visible window titled NAME.
wait_window() {
    local name=$1 limit=${2:-30} i id
    for ((i = 0; i < limit * 5; i++)); do
        id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    return 1
}

# wait_other_window MAIN [SECONDS]: prints the id of the first visible window of the program
# other than MAIN (a message box, the floating clock), whatever its title's language.
wait_other_window() {
    local main=$1 limit=${2:-10} i id
    for ((i = 0; i < limit * 5; i++)); do
        id=$(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | grep -v -x "$main" | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    return 1
}

# wait_gone NAME [SECONDS]: succeeds once no visible window is titled NAME.
wait_gone() {
    local name=$1 limit=${2:-10} i
    for ((i = 0; i < limit * 5; i++)); do
        xdotool search --onlyvisible --name "^${name}\$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}

# ocr WINDOW [GEOMETRY]: the text tesseract reads in the window (optionally a crop WxH+X+Y),
# scaled up for a steadier reading.
ocr() {
    local win=$1 crop=${2:-}
    import -window "$win" "$E2E_TMP/shot.png"
    local args=("$E2E_TMP/shot.png")
    [ -n "$crop" ] && args+=(-crop "$crop" +repage)
    convert "${args[@]}" -resize 300% -colorspace Gray "$E2E_TMP/ocr.png"
    tesseract "$E2E_TMP/ocr.png" - --psm 6 2>/dev/null
}

# click WINDOW X Y: a left click at client coordinates of WINDOW.
click() {
    xdotool mousemove --window "$1" "$2" "$3" sleep 0.2 click 1
    sleep 0.3
}

# close_window NAME: asks the window manager to close the window politely.
close_window() {
    wmctrl -c "$1"
}

# wait_exit SECONDS: waits for the program to end and checks its exit status.
wait_exit() {
    local limit=$1 i
    for ((i = 0; i < limit * 5; i++)); do
        if ! kill -0 "$E2E_APP_PID" 2>/dev/null; then
            wait "$E2E_APP_PID" && return 0
            fail "the program exited with status $?"
        fi
        sleep 0.2
    done
    fail "the program did not exit"
}

# find_word WINDOW WORD: prints "X Y", the centre of the first word tesseract reads as
# WORD (or with WORD in it) in the window, in the window's coordinates; fails when no such
# word is seen in a few tries. Finds controls by their captions wherever the layout puts them.
find_word() {
    local win=$1 word=$2 try psm
    for try in 1 2 3; do
        import -window "$win" "$E2E_TMP/find.png"
        convert "$E2E_TMP/find.png" -resize 300% -colorspace Gray "$E2E_TMP/find-ocr.png"
        for psm in 11 6; do
            tesseract "$E2E_TMP/find-ocr.png" - --psm "$psm" tsv 2>/dev/null |
                awk -F'\t' -v w="$word" '
                    NR > 1 && index($12, w) { printf "%d %d\n", ($7 + $9 / 2) / 3, ($8 + $10 / 2) / 3; found = 1; exit }
                    END { exit !found }' && return 0
        done
        sleep 1
    done
    return 1
}

# window_size WINDOW: prints "WIDTH HEIGHT" of the window.
window_size() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$WIDTH $HEIGHT"
}

# alsa_to_file HOME: gives the program started with HOME=HOME an ALSA default device that
# writes what it plays, 8-bit raw, to $E2E_TMP/played.raw* (one numbered file per opening).
alsa_to_file() {
    mkdir -p "$1"
    cat >"$1/.asoundrc" <<ASOUND
pcm.!default {
    type file
    slave.pcm "null"
    file "$E2E_TMP/played.raw"
    format "raw"
    truncate false
}
ASOUND
}
