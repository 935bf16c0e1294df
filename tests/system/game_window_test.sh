#!/usr/bin/env bash
# game_window_test: a random game in a real window on a private Xvfb server.
# A screenshot of the window (import -window) is taken while one picture is
# held, and every pixel of the scaled picture is checked against the grid's
# geometry: white grid lines at x = 8 + 16k (y 7..471) and y = 7 + 16k
# (x 9..631), a white ring inside the box x 11 + 16c..21 + 16c,
# y 10 + 16r..20 + 16r of each live cell (taken from JEUVIE_TRACE), black
# everywhere else, each picture pixel a whole scale x scale block.
# Usage: game_window_test.sh <path-of-jeuvie> <build-dir>.
# Exit 77 (skipped) when Xvfb or ImageMagick is missing, or the game was
# built without its window. The screenshot is kept under
# <build-dir>/tests/output/game_window.
set -u

jeuvie=${1:?usage: game_window_test.sh <path-of-jeuvie> <build-dir>}
build_dir=${2:?usage: game_window_test.sh <path-of-jeuvie> <build-dir>}

jeuvie=$(realpath "$jeuvie")
build_dir=$(realpath "$build_dir")

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
xvfb_skip_without Xvfb xdotool import convert od awk
xvfb_skip_without_window "$jeuvie"

xvfb_session "$build_dir/tests/output/game_window" 1600x1200x24

# --- the game: choice 0, each picture held 2.2 s --------------------------------
printf '0\n' >"$work/input"
(cd "$work" && JEUVIE_VIDEO=sdl JEUVIE_CLOCK=1007 JEUVIE_DELAY_SCALE=1 JEUVIE_TRACE="$work/trace" \
    exec "$jeuvie" <"$work/input" >"$work/stdout" 2>&1) &
xvfb_program=$!
if ! xvfb_window; then
    echo "the game opened no window of 640 x 480 or more"
    cat "$work/stdout"
    exit 1
fi
echo "window ${WIDTH}x${HEIGHT}, scale $scale"

# --- one screenshot inside one picture's 2.2 s -----------------------------------
# The trace gets a line as each picture is drawn, just before it is shown; the
# same count before and after the shot, with time for the picture to reach the
# window, says which picture the shot holds.
pictures() { [ -f "$work/trace" ] && wc -l <"$work/trace" || echo 0; }
shown=
for _ in 1 2 3 4 5; do
    before=$(pictures)
    if [ "$before" -ge 1 ]; then
        sleep 0.4
        xvfb_shot "$shots/picture.png"
        after=$(pictures)
        if [ "$before" = "$after" ]; then
            shown=$before
            break
        fi
    fi
    sleep 0.3
done
if [ -z "$shown" ]; then
    echo "no screenshot could be taken inside one picture"
    exit 1
fi
live=$(sed -n "${shown}p" "$work/trace")
echo "picture $((shown - 1)) of the game, live cells: $live"
[ -n "$live" ] || { echo "the picture shot holds no live cell"; exit 1; }

# The picture area of the window as rows of grey levels (white 255, black 0).
xvfb_crop "$shots/picture.png" -colorspace gray -depth 8 "gray:$work/picture.gray"
od -An -v -tu1 -w$((640 * scale)) "$work/picture.gray" >"$work/picture.txt"

awk -v scale="$scale" -v live="$live" '
function on_grid(x, y) {
    if (x >= 8 && x <= 632 && (x - 8) % 16 == 0 && y >= 7 && y <= 471) return 1
    if (y >= 7 && y <= 471 && (y - 7) % 16 == 0 && x >= 9 && x <= 631) return 1
    return 0
}
# Index of the live cell whose mark box holds (x, y), or -1.
function box(x, y,   c, r, b) {
    if (x < 11 || y < 10) return -1
    c = int((x - 11) / 16); r = int((y - 10) / 16)
    if (c > 38 || r > 28 || x > 21 + 16 * c || y > 20 + 16 * r) return -1
    b = r * 39 + c
    return (b in alive) ? b : -1
}
function want(x, y,   b, dx, dy) {
    if (on_grid(x, y)) return 255
    b = box(x, y)
    if (b < 0) return 0
    dx = x - (16 + 16 * (b % 39)); dy = y - (15 + 16 * int(b / 39))
    if ((dx == 0 && (dy == 5 || dy == -5)) || (dy == 0 && (dx == 5 || dx == -5))) return 255
    if (dx * dx + dy * dy < 12) return 0
    return -1  # somewhere on the ring: black or white
}
BEGIN { n = split(live, cells, " "); for (i = 1; i <= n; i++) alive[cells[i]] = 1 }
{
    Y = NR - 1; y = int(Y / scale)
    for (X = 0; X < NF; X++) {
        v = $(X + 1); x = int(X / scale)
        if (v != 0 && v != 255) { bad++; if (bad <= 8) print "pixel (" X ", " Y ") has grey " v; continue }
        w = want(x, y)
        if (w == -1) {
            # a ring pixel: the whole block of the picture pixel has one colour
            if (X % scale == 0 && Y % scale == 0) first[x, y] = v
            else if (first[x, y] != v) { bad++; if (bad <= 8) print "block of (" x ", " y ") is not whole" }
            if (v == 255) ringwhite[box(x, y)]++
            continue
        }
        if (v != w) { bad++; if (bad <= 8) print "picture pixel (" x ", " y ") is " v ", want " w }
    }
}
END {
    for (b in alive) if (!(b in ringwhite)) { bad++; print "cell " b " shows no ring" }
    if (NR != 480 * scale) { bad++; print "picture has " NR " rows, want " 480 * scale }
    if (bad) { print bad " pixels wrong"; exit 1 }
    print "every pixel of the picture as the geometry says"
}' "$work/picture.txt"
status=$?
[ "$status" = 0 ] || { echo "FAIL: screenshot kept in $shots/picture.png"; exit 1; }
echo "ok"
