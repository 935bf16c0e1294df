#!/usr/bin/env bash
# terminal_xterm_test: the terminal backend in xterm started with -ti vt340,
# which speaks sixel, on a private Xvfb server. The game's start pattern, its
# next generation and the gallery's greeting are shown with their real
# pixels: a screenshot of xterm holds the game's picture exactly as drawn for
# the window (its 40 vertical and 30 horizontal lines, the live cells, one
# pixel a pixel), and the gallery's greeting exactly as the window shows it.
# Usage: terminal_xterm_test.sh <jeuvie> <build-dir>. Exit 77 (skipped) when
# Xvfb, xterm, xdotool or ImageMagick is missing.
# Screenshots are kept under <build-dir>/tests/output/terminal_xterm.
set -u
jeuvie=$(realpath "$1")
build=$(realpath "$2")
driver=$build/tests/terminal_test
galerie=$build/apps/jeuvie-galerie/jeuvie-galerie

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
xvfb_skip_without Xvfb xterm xdotool import convert
[ -x "$driver" ] || { echo "FAIL: no $driver"; exit 1; }

xvfb_session "$build/tests/output/terminal_xterm" 1600x1200x24
status=0
fail() { echo "FAIL: $*"; status=1; }
# ran_one OUTPUT WHAT: the driver's check ran and passed (a filter that
# matches no test, or a skip, passes nothing).
ran_one() { grep -q '^\[  PASSED  \] 1 test\.' "$1" || fail "$2: the check did not run"; }

# wait_for FILE PATTERN SECONDS
wait_for() {
    local tries=$(($3 * 10))
    for ((i = 0; i < tries; ++i)); do
        grep -q -- "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# in_xterm NAME COMMAND...: the command in a fresh xterm -ti vt340 of
# 120 x 40 cells (720 x 520 pixels in its 6 x 13 font: the picture fits
# once), in $work/NAME.
in_xterm() {
    local name=$1
    shift
    xvfb_xterm "$work/$name" 120x40 -ti vt340 -- "$@"
}

# --- the game's start pattern and its next generation -----------------------------------------
# The clock fixes the pattern; a generation stays 2.2 s, time for a shot of
# each: the first picture is sent whole, the second as the pieces that changed.
# shot_generation N [NAME]: a shot once NAME's trace (game unless told) has
# N lines, checked against line N.
shot_generation() {
    local n=$1 name=${2:-game} lines
    for ((i = 0; i < 100; ++i)); do
        lines=$(wc -l <"$work/$name/trace" 2>/dev/null || echo 0)
        [ "$lines" -ge "$n" ] && break
        sleep 0.1
    done
    [ "$lines" = "$n" ] || { fail "$name: generation $n not seen (trace of $lines lines)"; return; }
    sleep 0.8
    import -window "$window" "$shots/$name$n.png"
    [ "$(wc -l <"$work/$name/trace")" = "$n" ] || { fail "$name: shot of generation $n taken too late"; return; }
    JEUVIE_XTERM_SHOT="$shots/$name$n.png" JEUVIE_CAPTURE_TRACE="$work/$name/trace" JEUVIE_CAPTURE_LINE=$n \
        "$driver" --gtest_filter='GamePicture.XtermShot*' >"$work/$name/check$n" 2>&1 ||
        { cat "$work/$name/check$n"; fail "$name: xterm does not show picture $n of the game"; }
    grep -q "SKIPPED" "$work/$name/check$n" && fail "$name: the check of picture $n was skipped"
    ran_one "$work/$name/check$n" "$name: picture $n"
}

if in_xterm game env JEUVIE_CLOCK=1000 JEUVIE_DELAY_SCALE=1 JEUVIE_TRACE=trace "$jeuvie"; then
    sleep 1
    xdotool type 0
    xdotool key Return
    shot_generation 1
    shot_generation 2
else
    fail "game: xterm did not start"
fi
xvfb_stop_program

# --- the game in an xterm of 1398 x 1001 pixels ---------------------------------------------
# Twice the picture (1280 x 960) fits the window but not the largest sixel
# image xterm draws unless told (1000 x 1000), which it asks: the picture is
# shown once, one pixel a pixel.
if xvfb_xterm "$work/large" 233x77 -ti vt340 -- \
    env JEUVIE_CLOCK=1000 JEUVIE_DELAY_SCALE=1 JEUVIE_TRACE=trace "$jeuvie"; then
    sleep 1
    xdotool type 0
    xdotool key Return
    shot_generation 1 large
else
    fail "large: xterm did not start"
fi
xvfb_stop_program

# --- the gallery's greeting, in xterm and in the window --------------------------------------
if [ ! -x "$galerie" ]; then
    echo "gallery: not built, not checked"
elif ! xvfb_has_window "$galerie"; then
    echo "gallery: built without SDL2, no window to compare with"
elif in_xterm gallery "$galerie"; then
    sleep 2
    import -window "$window" "$shots/gallery.png"
    xvfb_stop_program
    JEUVIE_VIDEO=sdl "$galerie" >"$work/window.out" 2>&1 </dev/null &
    xvfb_program=$!
    if xvfb_window 'Galerie des widgets'; then
        sleep 1.5
        xvfb_shot "$shots/window_full.png"
        xvfb_crop "$shots/window_full.png" -sample 640x480 "$shots/window.png"
        JEUVIE_XTERM_SHOT="$shots/gallery.png" JEUVIE_WINDOW_SHOT="$shots/window.png" \
            "$driver" --gtest_filter='GalleryPicture.XtermShot*' >"$work/gallery.check" 2>&1 ||
            { cat "$work/gallery.check"; fail "gallery: xterm does not show the greeting as the window does"; }
        grep -q "SKIPPED" "$work/gallery.check" && fail "gallery: the check was skipped"
        ran_one "$work/gallery.check" "gallery"
    else
        fail "gallery: no window to compare with"
    fi
else
    fail "gallery: xterm did not start"
fi
xvfb_stop_program

[ $status = 0 ] && { echo "xterm: all checks passed"; rm -rf "$shots"; }
exit $status
