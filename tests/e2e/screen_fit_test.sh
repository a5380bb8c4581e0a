#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window on a 1280 x 800 screen at a scale factor: it lies wholly on the screen,
# title bar included, and its bottom row can be reached: the rows scroll with the mouse wheel
# until "Info" shows, and a click on it opens the info window.
# Usage: screen_fit_test.sh VANTILO SCALE
. "$(dirname "$0")/e2e_lib.sh"
exe=$1
scale=$2
# find_word_scaled WINDOW WORD: as find_word, reading the window at several magnifications (the
# large text of high scale factors reads better at a smaller one).
find_word_scaled() {
    local win=$1 word=$2 try percent psm
    for try in 1 2 3; do
        import -window "$win" "$E2E_TMP/find.png"
        for percent in 100 200 300; do
            convert "$E2E_TMP/find.png" -resize "$percent%" -colorspace Gray "$E2E_TMP/find-ocr.png"
            for psm in 11 6; do
                tesseract "$E2E_TMP/find-ocr.png" - --psm "$psm" tsv 2>/dev/null |
                    awk -F'\t' -v w="$word" -v f="$percent" '
                        NR > 1 && index($12, w) {
                            printf "%d %d\n", ($7 + $9 / 2) * 100 / f, ($8 + $10 / 2) * 100 / f
                            found = 1; exit
                        }
                        END { exit !found }' && return 0
            done
        done
        sleep 1
    done
    return 1
}

start_x 1280x800
start_wm
start_app LANG=de_DE.UTF-8 QT_SCALE_FACTOR="$scale" "$exe"
main=$(wait_window "Vantilo V2.0" 30) || fail "no main window"
sleep 2

eval "$(xdotool getwindowgeometry --shell "$main")"
read -r left right top bottom < <(xprop -id "$main" _NET_FRAME_EXTENTS |
    sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p')
echo "window ${WIDTH}x${HEIGHT} at $X,$Y, frame $left $right $top $bottom"
[ -n "$left" ] || fail "the window manager gave no frame extents"
[ $((X - left)) -ge 0 ] && [ $((Y - top)) -ge 0 ] ||
    fail "the frame's top left corner $((X - left)),$((Y - top)) is off the screen"
[ $((X + WIDTH + right)) -le 1280 ] && [ $((Y + HEIGHT + bottom)) -le 800 ] ||
    fail "the frame reaches beyond the screen to $((X + WIDTH + right)),$((Y + HEIGHT + bottom))"

# The bottom row, by the mouse: wheel down over the scroll bar at the window's right edge (a
# spin box under the pointer would take the wheel for itself), then click "Info".
xdotool mousemove --window "$main" $((WIDTH - 6)) $((HEIGHT / 2))
for _ in $(seq 15); do xdotool click 5; sleep 0.05; done
sleep 0.5
info=$(find_word_scaled "$main" Info) || fail "\"Info\" cannot be seen after scrolling down"
click "$main" $info
wait_other_window "$main" 10 >/dev/null || fail "a click on \"Info\" opened no info window"
echo "screen fit test at scale $scale passed"
