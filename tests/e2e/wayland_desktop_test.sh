#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a headless Wayland compositor with XWayland, as a user of GNOME or sway has it.
# Through XWayland (the default where it exists): the floating clock's time is read by OCR
# from the compositor's screenshots, drawn at a contrast of at least 3:1 against what lies
# behind it, over a white desktop, a black one and a light focused window; it stays above a
# focused maximised native window with its frame shown and hidden; it opens beside the main
# window; "In Tray" without a tray or taskbar leaves the window where it is. Natively
# (QT_QPA_PLATFORM=wayland): the clock blends without stale pixels, the limits are said on
# stderr, and a second start with the launcher's activation token brings the first to the front.
# Usage: wayland_desktop_test.sh VANTILO LIGHT_WINDOW --compositor gnome|sway
#                                [--part xwayland|native] [--screenshots DIR]
# --part runs only the XWayland or only the native half (both by default).
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/wayland_lib.sh"
# On failure the program's and the compositor's last words, and the screen.
e2e_fail() {
    echo "FAIL: $*" >&2
    local log
    for log in app native second compositor; do
        [ -s "$E2E_TMP/$log.log" ] && { echo "--- $log.log" >&2; tail -n 15 "$E2E_TMP/$log.log" >&2; }
    done
    screenshot "/tmp/vantilo-e2e-fail-wayland-$compositor.png" 2>/dev/null &&
        echo "screen at failure: /tmp/vantilo-e2e-fail-wayland-$compositor.png" >&2
    exit 1
}
fail() { e2e_fail "$@"; }
exe=$1
light_exe=$2
shift 2
compositor=gnome
part=all
shots=""
while [ $# -gt 0 ]; do
    case $1 in
        --compositor) compositor=$2; shift ;;
        --part) part=$2; shift ;;
        --screenshots) shots=$2; shift ;;
    esac
    shift
done

case $compositor in
    gnome) needed=(gnome-shell Xwayland gdbus) ;;
    sway) needed=(sway swaymsg grim Xwayland setpriv) ;;
esac
for program in "${needed[@]}"; do
    command -v "$program" >/dev/null || { echo "SKIP: $program is not installed"; exit 77; }
done

# The floating clock's title, and the rule the manual gives sway users to keep it above.
clock_title=Uhrzeit
case $compositor in
    gnome) start_gnome ;;
    sway) start_sway <<<'for_window [class="Vantilo" window_role="floating-clock"] floating enable, sticky enable' ;;
    *) fail "unknown compositor $compositor" ;;
esac
echo "$compositor: WAYLAND_DISPLAY=$WAYLAND_DISPLAY DISPLAY=$DISPLAY"

problems=()
problem() {
    echo "PROBLEM: $*" >&2
    problems+=("$*")
}

# The time lines of the clock in FILE (text pixels black on white), as HH:MM:SS. Outlined
# glyphs are hollow there: failing a first reading, the glyphs' own fill is read
# (text_fill.py), and they are filled in by closings. Which way reads depends on the digits
# and the scale (an outlined 1 may not read at all, an outlined 3 as a 5): each is tried, and
# the first reading within two seconds of NOW is taken, else the first reading at all.
read_time() {
    local source fill reading first=""
    python3 "$(dirname "$0")/text_fill.py" "$1" "$E2E_TMP/fill.pgm"
    for source in "$1" "$E2E_TMP/fill.pgm"; do
        for fill in "-resize 300%" "-resize 300% -negate -morphology Close Disk:3 -negate" \
            "-resize 300% -negate -morphology Close Disk:2 -negate" \
            "-resize 300% -negate -morphology Close Disk:4 -negate" \
            "-resize 400% -negate -morphology Close Disk:5 -negate" \
            "-resize 200% -negate -morphology Close Disk:2 -negate"; do
            # shellcheck disable=SC2086
            convert "$source" $fill "$E2E_TMP/read.png"
            reading=$(tesseract "$E2E_TMP/read.png" - --psm 6 \
                -c tessedit_char_whitelist=0123456789:. 2>/dev/null |
                grep -o -m1 '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]') || continue
            local lag=$(($(seconds_of "$2") - $(seconds_of "$reading")))
            [ "${lag#-}" -le 2 ] && { echo "$reading"; return 0; }
            first=${first:-$reading}
        done
    done
    echo "$first"
}

seconds_of() {
    local h m s
    IFS=: read -r h m s <<<"$1"
    echo $((10#$h * 3600 + 10#$m * 60 + 10#$s))
}

# check_readable WHAT: the clock in a fresh screenshot reads as the time of day, its text
# pixels at 3:1 or more against the background behind it. A loaded machine may delay a
# repaint: a reading that fails is taken again, twice, a second apart.
check_readable() {
    local what=$1 rect x y w h shot="$E2E_TMP/screen-$1.png" now shown result try found
    local share ratio
    for try in 1 2 3; do
        found=""
        rect=$(wait_rect "$clock_title" 5) || { found="$what: the floating clock is not shown"; continue; }
        read -r x y w h <<<"$rect"
        now=$(date +%H:%M:%S)
        screenshot "$shot"
        convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_TMP/clock-$what.png"
        result=$(python3 "$(dirname "$0")/contrast.py" "$E2E_TMP/clock-$what.png" "$E2E_TMP/text-$what.pgm")
        shown=$(read_time "$E2E_TMP/text-$what.pgm" "$now")
        echo "$compositor $what: clock at $rect, background share ratio = $result, reads \"$shown\" at $now"
        read -r _ share ratio <<<"$result"
        awk -v r="$ratio" -v s="$share" 'BEGIN {exit !(r >= 3 && s >= 0.01)}' ||
            found="$what: the clock's text has no 3:1 contrast against its background ($result)"
        if [ -z "$shown" ]; then
            found="${found:+$found; }$what: the clock's time cannot be read"
        else
            local lag=$(($(seconds_of "$now") - $(seconds_of "$shown")))
            [ "${lag#-}" -le 2 ] || found="${found:+$found; }$what: the clock reads $shown at $now"
        fi
        [ -z "$found" ] && break
        sleep 1
    done
    [ -n "$found" ] && problem "$found"
    [ -n "$shots" ] && cp "$shot" "$shots/$compositor-$what.png"
    return 0
}

# check_above WHAT: the clock lies above the focused light window.
check_above() {
    local order
    order=$(stacking)
    echo "$compositor $1: stacking $order, focus on \"$(focused)\""
    # (A tiled clock lies beside the window, not above it.)
    awk -F'|' -v c="$clock_title" '{for (i = 1; i <= NF; i++) {t = $i; sub(/ \(above\)$/, "", t)
            if (t == c) ci = i; sub(/ \(tiled\)$/, "", t); if (t == "Light window") li = i}}
        END {exit !(ci > li && li > 0)}' <<<"$order" ||
        problem "$1: the floating clock is not above the focused window ($order)"
}

# hover_clock: moves the pointer across the clock's text, row by row, until its controls show.
hover_clock() {
    local x y w h row col path=()
    read -r x y w h <<<"$(window_rect "$clock_title")"
    for row in 3 2 1; do
        for ((col = 12; col < w - 12; col += 10)); do
            path+=(mousemove $((x + col)) $((y + row * h / 4)) sleep 0.02)
        done
    done
    xdotool "${path[@]}"
}

# find_near_clock WORD: "X Y" on the screen of the first word with WORD in it within 200
# pixels around the floating clock, its controls shown.
find_near_clock() {
    local try x y w h left top
    for try in 1 2 3; do
        hover_clock
        read -r x y w h <<<"$(window_rect "$clock_title")"
        left=$((x > 200 ? x - 200 : 0))
        top=$((y > 200 ? y - 200 : 0))
        screenshot "$E2E_TMP/find.png"
        convert "$E2E_TMP/find.png" -crop "$((w + 400))x$((h + 400))+$left+$top" +repage \
            -resize 200% -colorspace Gray "$E2E_TMP/find-ocr.png"
        tesseract "$E2E_TMP/find-ocr.png" - --psm 11 tsv 2>/dev/null |
            awk -F'\t' -v w="$1" -v l="$left" -v t="$top" 'NR > 1 && index($12, w) {
                printf "%d %d\n", l + ($7 + $9 / 2) / 2, t + ($8 + $10 / 2) / 2; found = 1; exit }
                END { exit !found }' && return 0
    done
    return 1
}

# clock_control CAPTION: shows the clock's controls and clicks the one with CAPTION
# ("Anzeigen", "Ausblenden").
clock_control() {
    local at ax ay
    at=$(find_near_clock "$1") || { problem "the clock's control \"$1\" does not show"; return 0; }
    read -r ax ay <<<"$at"
    echo "$compositor: the clock's control \"$1\" at $ax $ay"
    xdotool mousemove "$ax" "$ay" sleep 0.2 click 1
    sleep 1
    xdotool mousemove 2 $((WL_HEIGHT - 2))
    sleep 0.5
}

start_light_window() {
    QT_QPA_PLATFORM=wayland "$light_exe" >"$E2E_TMP/light.log" 2>&1 &
    light_pid=$!
    E2E_PIDS+=($light_pid)
    wait_rect "Light window" 20 >/dev/null || fail "the light window did not open"
    sleep 1
    activate "Light window"
}

# --- Through XWayland, the default ---
if [ "$part" != native ]; then
desktop "#ffffff"
# Not start_app: that asks for X11 itself, and here the program must choose it on its own.
mkdir -p "$E2E_TMP/cwd"
(cd "$E2E_TMP/cwd" && exec env -u QT_QPA_PLATFORM LANG=de_DE.UTF-8 \
    XDG_CONFIG_HOME="$E2E_TMP/config" "$exe") >"$E2E_TMP/app.log" 2>&1 &
E2E_APP_PID=$!
E2E_PIDS+=($E2E_APP_PID)
main=$(wait_window "Vantilo V2.0" 30) || fail "no main window"
sleep 2
front=$(find_word "$main" Vordergrund) || fail "no \"Uhrzeit immer im Vordergrund\" button"
click "$main" $front
wait_rect "$clock_title" 10 >/dev/null || fail "the floating clock did not appear"
sleep 2
read -r cx cy cw ch <<<"$(window_rect "$clock_title")"
read -r mx my mw mh <<<"$(window_rect "Vantilo V2.0")"
echo "$compositor: main window at $mx $my ${mw}x$mh, clock at $cx $cy ${cw}x$ch"
# (sway centres every floating X11 window, whatever place it asks for; the manual says so.)
if [ "$compositor" != sway ] && [ $((cx + cw)) -gt "$mx" ] && [ "$cx" -lt $((mx + mw)) ] &&
    [ $((cy + ch)) -gt "$my" ] && [ "$cy" -lt $((my + mh)) ]; then
    problem "the floating clock opened on top of the main window"
fi
# sway puts every new floating window in the middle, here over the main window; a frame change
# makes a new window. The clock goes where a user would drag it.
clear_of_main() {
    [ "$compositor" = sway ] && move_window "$clock_title" $((mx + mw + 16)) "$my"
    return 0
}
clear_of_main
# Over the desktops with the frame, then without it.
check_readable white-framed
desktop "#000000"
clock_control Ausblenden
clear_of_main
check_readable black
desktop "#ffffff"
check_readable white

# Above a focused maximised window of another program, with the frame hidden, shown, hidden.
start_light_window
check_readable light
check_above "frame hidden"
clock_control Anzeigen
clear_of_main
activate "Light window"
check_above "frame shown"
clock_control Ausblenden
clear_of_main
activate "Light window"
check_above "frame hidden again"

# "In Tray" with neither a tray nor a taskbar: the window stays (a hidden or minimised window
# would be lost); the button says why.
activate "Vantilo V2.0"
# The disabled button's grey caption escapes OCR: it lies left of "Info".
info=$(find_word "$main" Info) || fail "no \"Info\" button"
read -r info_x info_y <<<"$info"
click "$main" $((info_x - 86)) "$info_y"
sleep 1
xdotool search --onlyvisible --name "^Vantilo V2.0\$" >/dev/null ||
    problem "\"In Tray\" took the main window away with no tray to bring it back"
xprop -id "$main" WM_STATE | grep -q -i iconic && problem "\"In Tray\" minimised the window"
close_title "Vantilo V2.0"
wait_exit 10
grep -q "native Wayland" "$E2E_TMP/app.log" && problem "through XWayland the program says it runs natively"
kill "$light_pid" 2>/dev/null || true
fi

# --- Natively: blended without stale pixels over a black desktop, across second changes ---
desktop "#000000"
if [ "$part" != xwayland ]; then
# Shown at the start, without its frame, whatever the hovering above achieved.
settings="$E2E_TMP/config/vantilo/vantilo.conf"
mkdir -p "$(dirname "$settings")"
touch "$settings"
sed -i -e '/^framed=/d' -e '/^shown=/d' "$settings"
if grep -q '^\[floating\]' "$settings"; then
    sed -i 's/^\[floating\]$/[floating]\nframed=false\nshown=true/' "$settings"
else
    printf '[floating]\nframed=false\nshown=true\n' >>"$settings"
fi
mkdir -p "$E2E_TMP/cwd"
(cd "$E2E_TMP/cwd" && exec env QT_QPA_PLATFORM=wayland LANG=de_DE.UTF-8 \
    XDG_CONFIG_HOME="$E2E_TMP/config" "$exe") >"$E2E_TMP/native.log" 2>&1 &
E2E_APP_PID=$!
E2E_PIDS+=($E2E_APP_PID)
wait_rect "Vantilo V2.0" 30 >/dev/null || fail "no native main window"
rect=$(wait_rect "$clock_title" 10) || fail "the floating clock did not come back shown natively"
sleep 1
# Wherever the compositor put it: over the black desktop, off the main window.
move_window "$clock_title" 900 320
xdotool mousemove 2 $((WL_HEIGHT - 2))
sleep 1
rect=$(window_rect "$clock_title")
read -r x y w h <<<"$rect"
for ((i = 0; i < 4; i++)); do
    now=$(date +%H:%M:%S)
    screenshot "$E2E_TMP/native-$i.png"
    convert "$E2E_TMP/native-$i.png" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_TMP/native-clock.png"
    keyed=$(convert "$E2E_TMP/native-clock.png" -format %c histogram:info:- |
        awk '/\(240,240,240\)/ {n = $1 + 0} END {print n + 0}')
    result=$(python3 "$(dirname "$0")/contrast.py" "$E2E_TMP/native-clock.png" "$E2E_TMP/native.pgm")
    read -r background share ratio <<<"$result"
    shown=$(read_time "$E2E_TMP/native.pgm" "$now")
    echo "$compositor native frame $i: clock at $rect reads \"$shown\" at $now, $result, key pixels $keyed"
    # (Smoothed white text on black has a few pixels of that grey; a stale block has hundreds.)
    [ "$keyed" -lt 20 ] || problem "native frame $i: $keyed pixels of the transparent colour"
    [ "$background" = "0,0,0" ] || problem "native frame $i: the clock's window is not see-through ($background)"
    # A block of stale pixels would cover much of the window.
    awk -v s="$share" 'BEGIN {exit !(s >= 0.01 && s < 0.45)}' ||
        problem "native frame $i: text pixels cover $share of the clock"
    if [ -z "$shown" ]; then
        problem "native frame $i: the time cannot be read"
    else
        lag=$(($(seconds_of "$now") - $(seconds_of "$shown")))
        [ "${lag#-}" -le 2 ] || problem "native frame $i: the clock reads $shown at $now"
    fi
    sleep 0.4
done
[ -n "$shots" ] && cp "$E2E_TMP/native-0.png" "$shots/$compositor-native.png"
# Natively the screen cannot be read at all: the text must read over white too.
desktop "#ffffff"
check_readable native-white
grep -q "native Wayland: the compositor places" "$E2E_TMP/native.log" ||
    problem "natively the program does not say that it cannot place its windows"

# A second start with the launcher's token brings the first one in front of a focused window.
start_light_window
token=$(activation_token)
env QT_QPA_PLATFORM=wayland XDG_ACTIVATION_TOKEN="$token" XDG_CONFIG_HOME="$E2E_TMP/config" \
    "$exe" >"$E2E_TMP/second.log" 2>&1 || problem "the second start ended with status $?"
if [ -n "$token" ]; then
    for ((i = 0; i < 25; i++)); do
        [ "$(focused)" = "Vantilo V2.0" ] && break
        sleep 0.2
    done
    [ "$(focused)" = "Vantilo V2.0" ] ||
        problem "the second start with token \"$token\" did not bring the first to the front (focus on \"$(focused)\")"
else
    echo "$compositor: no activation token to be had; the second start only handed over"
fi
kill "$light_pid" 2>/dev/null || true
kill -TERM "$E2E_APP_PID" 2>/dev/null || true
wait_exit 10
fi

if [ ${#problems[@]} -gt 0 ]; then
    printf '  - %s\n' "${problems[@]}" >&2
    fail "${#problems[@]} problems on $compositor"
fi
echo "$compositor desktop test passed"
