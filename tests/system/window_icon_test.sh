#!/usr/bin/env bash
# window_icon_test: the game's window shows the program's icon. A random game
# in a real window on a private Xvfb server; the window's _NET_WM_ICON (read
# with xprop) is 64 x 64 opaque pixels of black, light grey AAAAAA and white,
# with the icon's grid corner: grey edges, and at the middle of each square
# white where a cell lives ((row, column) (0, 1), (1, 2), (2, 0), (2, 1),
# (2, 2)) and black elsewhere. At 64 pixels the lines are 2 pixels thick,
# from x (and y) 0, 15, 31, 46 and 62.
# Usage: window_icon_test.sh <path-of-jeuvie> <build-dir>.
# Exit 77 (skipped) when Xvfb, xdotool or xprop is missing, or the game was
# built without its window.
set -u

jeuvie=${1:?usage: window_icon_test.sh <path-of-jeuvie> <build-dir>}
jeuvie=$(realpath "$jeuvie")

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
xvfb_skip_without Xvfb xdotool xprop awk
xvfb_skip_without_window "$jeuvie"
xvfb_begin
work=$xvfb_work
xvfb_start "$work" 1280x1024x24 || { echo "Xvfb did not start"; exit 1; }

printf '0\n' >"$work/input"
(cd "$work" && JEUVIE_VIDEO=sdl JEUVIE_DELAY_SCALE=1 exec "$jeuvie" <"$work/input" >"$work/stdout" 2>&1) &
xvfb_program=$!
if ! xvfb_window; then
    echo "the game opened no window"
    cat "$work/stdout"
    exit 1
fi

# "_NET_WM_ICON(CARDINAL) = 64, 64, 4278190080, ..." : width, height, then ARGB rows.
xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON >"$work/icon" 2>&1
awk '
BEGIN { split("8 24 39 55", middle, " "); live["0,1"]; live["1,2"]; live["2,0"]; live["2,1"]; live["2,2"] }
{ sub(/^[^=]*= */, ""); gsub(/,/, " "); for (i = 1; i <= NF; i++) v[n++] = $i }
function at(x, y) { return v[2 + y * 64 + x] }
END {
    if (n < 2) { print "the window has no icon"; exit 1 }
    if (v[0] != 64 || v[1] != 64) { print "icon of " v[0] " x " v[1] ", want 64 x 64"; exit 1 }
    if (n != 2 + 64 * 64) { print "icon has " n - 2 " pixels, want 4096"; exit 1 }
    black = 4278190080; grey = 4289374890; white = 4294967295
    for (i = 2; i < n; i++)
        if (v[i] != black && v[i] != grey && v[i] != white) { bad++; if (bad <= 4) print "pixel " i - 2 " is " v[i] }
    for (k = 0; k < 64; k++)
        if (at(k, 0) != grey || at(0, k) != grey || at(k, 63) != grey || at(63, k) != grey) edge++
    if (edge) { bad++; print edge " edge pixels are not grey" }
    for (r = 0; r < 4; r++) for (c = 0; c < 4; c++) {
        want = ((r "," c) in live) ? white : black
        got = at(middle[c + 1], middle[r + 1])
        if (got != want) { bad++; print "square (" r ", " c ") shows " got ", want " want }
    }
    if (bad) exit 1
    print "the window shows the icon"
}' "$work/icon" || { head -c 300 "$work/icon"; echo; exit 1; }
echo "ok"
