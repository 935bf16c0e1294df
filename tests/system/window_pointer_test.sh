#!/usr/bin/env bash
# window_pointer_test: the pointer over a real window on a private Xvfb
# server. While the program shows none of its own (the game's menu), X's
# pointer shows over the window; while it draws its own (the gallery), X's is
# hidden, and the drawn arrow is gone once the mouse leaves the window (it
# would otherwise stay stuck at the edge it left by) and back once it returns.
# X's pointer is asked of the server (tests/x_pointer_shown, XFixes); the
# drawn arrow is read in screenshots of the window.
# Usage: window_pointer_test.sh <path-of-jeuvie> <build-dir>.
# Exit 77 (skipped) when Xvfb, xdotool, ImageMagick or the XFixes helper is
# missing, or the programs were built without their window.
set -u
jeuvie=$(realpath "$1")
build=$(realpath "$2")
galerie=$build/apps/jeuvie-galerie/jeuvie-galerie
x_pointer=$build/tests/x_pointer_shown

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
xvfb_skip_without Xvfb xdotool import convert od
[ -x "$x_pointer" ] || { echo "skipped: $x_pointer was not built (libxfixes-dev)"; exit 77; }
[ -x "$galerie" ] || { echo "skipped: the gallery was not built"; exit 77; }
xvfb_skip_without_window "$jeuvie"

xvfb_session "$build/tests/output/window_pointer" 1600x1200x24
status=0
fail() { echo "FAIL: $*"; status=1; }

# X's pointer where the mouse is now: shown or hidden.
x_pointer_is() {
    local got
    got=$("$x_pointer")
    [ "$got" = "$1" ] || fail "$2: X's pointer is $got, want $1"
}

# White (palette 15) pixels of the window's picture in x1..x2, y1..y2.
white_pixels() {  # name x1 y1 x2 y2
    xvfb_shot "$shots/$1.png" || { echo 0; return; }
    xvfb_crop "$shots/$1.png" -sample '640x480!' -crop "$(($4 - $2 + 1))x$(($5 - $3 + 1))+$2+$3" \
        +repage -depth 8 "rgb:-" | od -An -v -tu1 -w3 | awk '{ $1 = $1 } $0 == "255 255 255" { n++ } END { print n + 0 }'
}

# --- the game's menu: the program shows no pointer, X's shows --------------------
(cd "$work" && JEUVIE_VIDEO=sdl exec "$jeuvie" </dev/null >"$work/game.out" 2>&1) &
xvfb_program=$!
if xvfb_window; then
    xvfb_pointer 320 240
    sleep 0.5
    x_pointer_is shown "the menu, the mouse over the window"
else
    fail "the game opened no window"
fi
xvfb_stop_program

# --- the gallery: its own pointer, drawn; X's hidden ------------------------------
JEUVIE_VIDEO=sdl "$galerie" >"$work/gallery.out" 2>&1 &
xvfb_program=$!
if xvfb_window 'Galerie des widgets'; then
    eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y: the window on the screen
    xdotool key --window "$window" space  # the greeting goes
    sleep 0.5
    # The arrow's hot spot at (4, 100), on the black left edge of the
    # picture (x 0..14, y 19..459): its white body goes right and down, so
    # that an arrow left behind at the edge shows whole.
    xvfb_pointer 300 420
    sleep 0.3
    bare=$(white_pixels bare 0 96 14 125)
    [ "$bare" = 0 ] || fail "the edge is not black without the pointer ($bare white pixels)"
    xvfb_pointer 4 100
    sleep 0.5
    x_pointer_is hidden "the gallery, the mouse over the window"
    over=$(white_pixels over 0 96 14 125)
    [ "$over" -gt 0 ] || fail "no arrow drawn at the mouse, near the window's edge"
    # Out of the window across its left edge: the arrow goes.
    xdotool mousemove $((X - 40)) $((Y + top + 100 * scale))
    sleep 0.5
    x_pointer_is shown "the mouse away from the window"
    away=$(white_pixels away 0 96 14 125)
    [ "$away" = 0 ] || fail "the arrow stays drawn at the edge once the mouse left ($away white pixels)"
    xvfb_pointer 4 100
    sleep 0.5
    back=$(white_pixels back 0 96 14 125)
    [ "$back" -gt 0 ] || fail "no arrow drawn once the mouse is back"
    x_pointer_is hidden "the mouse back over the gallery"
else
    fail "the gallery opened no window"
fi
xvfb_stop_program

[ $status = 0 ] && { echo "window pointer: all checks passed"; rm -rf "$shots"; }
exit $status
