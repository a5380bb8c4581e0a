#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The floating clock on a real X server, with or without a compositing manager, over a dark
# and a light desktop: bursts of screenshots across second and minute changes. A frame fails
# when a pixel inside the clock's rectangle has exactly the transparent colour RGB 240,240,240
# (the desktops contain none) or when the clock's time is neither the main window's time in
# the same frame nor the second before it.
# Usage: floating_clock_test.sh VANTILO [--compositor none|picom|xcompmgr] [--frames N]
#                               [--screenshot FILE]
# --screenshot takes one picture of the clock over a gradient desktop instead.
. "$(dirname "$0")/e2e_lib.sh"
exe=$1; shift
compositor=none
frames=8
screenshot=""
while [ $# -gt 0 ]; do
    case $1 in
        --compositor) compositor=$2; shift ;;
        --frames) frames=$2; shift ;;
        --screenshot) screenshot=$2; shift ;;
    esac
    shift
done

start_x
start_wm
case $compositor in
    picom) picom --backend xrender >"$E2E_TMP/compositor.log" 2>&1 & E2E_PIDS+=($!) ;;
    xcompmgr) xcompmgr >"$E2E_TMP/compositor.log" 2>&1 & E2E_PIDS+=($!) ;;
esac
sleep 1

# background NAME: a solid dark or light desktop, or a gradient, as the root pixmap that
# compositors draw too.
background() {
    case $1 in
        dark) hsetroot -solid "#1e2a36" ;;
        light) hsetroot -solid "#d8dfc6" ;;
        gradient)
            convert -size 1280x1024 gradient:"#203a5c"-"#e0b070" -rotate 90 \
                "$E2E_TMP/gradient.png"
            hsetroot -fill "$E2E_TMP/gradient.png" ;;
    esac >/dev/null
    sleep 0.5
}

# The clock's time lines, read from an image.
read_time() {
    local image=$1 mean
    mean=$(convert "$image" -colorspace Gray -format "%[fx:mean]" info:)
    local args=(-resize 300% -colorspace Gray)
    # Light text on a dark ground reads better negated.
    awk -v m="$mean" 'BEGIN {exit !(m < 0.5)}' && args+=(-negate)
    convert "$image" "${args[@]}" "$E2E_TMP/read.png"
    tesseract "$E2E_TMP/read.png" - --psm 6 -c tessedit_char_whitelist=0123456789:. 2>/dev/null |
        grep -o -m1 '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]' || true
}

# geometry_of WINDOW: WxH+X+Y of its inside on the screen.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {printf "%dx%d+%d+%d", w, h, x, y}'
}

seconds_of() {
    local h m s
    IFS=: read -r h m s <<<"$1"
    echo $((10#$h * 3600 + 10#$m * 60 + 10#$s))
}

# inside_at GEOMETRY: the X,Y of a WxH+X+Y geometry.
inside_at() {
    awk -F'[x+]' '{printf "%d,%d", $3, $4}' <<<"$1"
}

# apart A B: whether two WxH+X+Y rectangles do not overlap.
apart() {
    awk -F'[x+ ]' '{exit !($3 + $1 <= $7 || $7 + $5 <= $3 || $4 + $2 <= $8 || $8 + $6 <= $4)}' \
        <<<"$1 $2"
}

# open_clock: starts the program a few seconds before a full minute, shows the floating clock
# and hides its frame through its own controls; sets main, clock and the
# clock's geometry. Fails when the clock opens over the main window, the frame stays or the
# clock is no longer above.
open_clock() {
    start_app LANG=de_DE.UTF-8 faketime -f "@$(date +%Y-%m-%d) 11:26:52" "$exe"
    main=$(wait_window "Vantilo V2.0" 30) || fail "no main window"
    sleep 1
    click "$main" 256 171
    clock=$(wait_window "Uhrzeit" 10) || fail "the floating clock did not appear"
    sleep 1
    main_geometry=$(geometry_of "$main")
    framed_geometry=$(geometry_of "$clock")
    apart "$main_geometry" "$framed_geometry" ||
        fail "the floating clock ($framed_geometry) opened over the main window ($main_geometry)"
    # Along the first line until the pointer touches the text and the controls show below it;
    # "Ausblenden" is the right one of the row at the bottom.
    local x w h
    for x in $(seq 60 6 210); do xdotool mousemove --window "$clock" "$x" 24; sleep 0.03; done
    sleep 0.3
    IFS='x+' read -r w h _ <<<"$framed_geometry"
    click "$clock" $((w / 2 + 74)) $((h - 20))
    xdotool mousemove 5 5
    sleep 1
    clock=$(wait_window "Uhrzeit" 10) || fail "the floating clock is gone after hiding its frame"
    clock_geometry=$(geometry_of "$clock")
    xprop -id "$clock" _NET_FRAME_EXTENTS | grep -q '= 0, 0, 0, 0' ||
        fail "the floating clock's frame was not hidden"
    # The text stays where it was; a window manager's first placement may take a moment.
    echo "first hiding of the frame: text at $(inside_at "$framed_geometry"), then at $(inside_at "$clock_geometry")"
    [ "$(inside_at "$framed_geometry")" = "$(inside_at "$clock_geometry")" ] ||
        fail "hiding the frame moved the text from $(inside_at "$framed_geometry") to $(inside_at "$clock_geometry")"
    xprop -id "$clock" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
        fail "the floating clock is no longer above other windows after hiding its frame"
    # The main window's time line: below the font size slider.
    main_geometry=$(awk -F'[x+]' '{printf "360x60+%d+%d", $3 + 3, $4 + 32}' <<<"$main_geometry")
}

close_program() {
    close_window "Vantilo V2.0"
    wait_exit 10
}

if [ -n "$screenshot" ]; then
    background gradient
    open_clock
    sleep 2
    # The clock with some of the desktop around it.
    around=$(awk -F'[x+]' '{printf "%dx%d+%d+%d", $1 + 48, $2 + 60, $3 - 24, $4 - 30}' \
        <<<"$clock_geometry")
    import -window root -crop "$around" +repage "$screenshot"
    close_program
    exit 0
fi

failures=0
for ground in dark light; do
    background "$ground"
    open_clock
    # The window's kind: 32 bits deep (an alpha channel) under a compositor, else shaped.
    depth=$(xwininfo -id "$clock" | awk '/Depth:/ {print $2}')
    echo "$compositor $ground: the clock's window is $depth bits deep"
    if [ "$compositor" = none ]; then
        [ "$depth" -eq 24 ] || fail "no compositor, yet the clock's window is $depth bits deep"
        xwininfo -shape -id "$clock" | grep -q 'Bounding shape extents' ||
            xwininfo -shape -id "$clock" | grep -q 'shape extents' ||
            fail "no compositor, yet the clock's window is not shaped"
    else
        [ "$depth" -eq 32 ] || fail "a compositor runs, yet the clock's window is $depth bits deep"
    fi
    # A burst of frames across second changes and the full minute.
    for ((i = 0; i < frames; i++)); do
        import -window root "$E2E_TMP/frame-$ground-$i.png"
        sleep 0.35
    done
    close_program
    for ((i = 0; i < frames; i++)); do
        frame="$E2E_TMP/frame-$ground-$i.png"
        convert "$frame" -crop "$clock_geometry" +repage "$E2E_TMP/clock.png"
        keyed=$(convert "$E2E_TMP/clock.png" -format %c histogram:info:- |
            grep -c '(240,240,240)' || true)
        shown=$(read_time "$E2E_TMP/clock.png")
        convert "$frame" -crop "$main_geometry" +repage "$E2E_TMP/main.png"
        expected=$(read_time "$E2E_TMP/main.png")
        echo "$compositor $ground frame $i: clock \"$shown\", main window \"$expected\", key pixels $keyed"
        problem=""
        [ "$keyed" -eq 0 ] || problem="pixels of the transparent colour"
        if [ -z "$shown" ] || [ -z "$expected" ]; then
            problem="${problem:+$problem; }unreadable time"
        else
            lag=$(($(seconds_of "$expected") - $(seconds_of "$shown")))
            [ "$lag" -eq 0 ] || [ "$lag" -eq 1 ] || problem="${problem:+$problem; }clock $shown, main window $expected"
        fi
        if [ -n "$problem" ]; then
            failures=$((failures + 1))
            cp "$frame" "/tmp/vantilo-e2e-floating-$compositor-$ground-$i.png"
            echo "FAIL: frame $i ($compositor, $ground): $problem" >&2
        fi
    done
done
[ "$failures" -eq 0 ] || fail "$failures frames failed"
echo "all frames clean"
