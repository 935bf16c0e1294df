#!/usr/bin/env bash
# editor_xvfb_test: the pattern editor in a real window on a private Xvfb
# server, used as a person would: xdotool clicks the cells of the catalogue's
# spaceship into the grid, the screenshot shows their circles; Ctrl+S asks a
# name and writes the file, which jeuvie-motif reads as those cells; Space
# steps three generations, F2 saves them under another name, and bgolly,
# running the game's rule on its bounded 39 x 29 plane, gives the same shape;
# Escape then Enter ends the editor with status 0.
# Usage: editor_xvfb_test.sh <path-of-jeuvie> <build-dir>.
# Exit 77 (skipped) when Xvfb, xdotool, ImageMagick or bgolly is missing.
# After a failure the screenshots are kept under <build-dir>/tests/output/editor_xvfb.
set -u

build_dir=${2:?usage: editor_xvfb_test.sh <path-of-jeuvie> <build-dir>}
build_dir=$(cd "$build_dir" && pwd)
editeur="$build_dir/apps/jeuvie-editeur/jeuvie-editeur"
motif="$build_dir/apps/jeuvie-motif/jeuvie-motif"
catalogue="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../data/motifs" && pwd)"

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
xvfb_skip_without Xvfb xdotool import convert bgolly
for program in "$editeur" "$motif"; do
    if [ ! -x "$program" ]; then
        echo "skipped: $program was not built"
        exit 77
    fi
done
xvfb_skip_without_window "$editeur"

xvfb_session "$build_dir/tests/output/editor_xvfb" 1600x1200x24

(cd "$work" && JEUVIE_VIDEO=sdl exec "$editeur" >"$work/stdout" 2>&1) &
xvfb_program=$!
if ! xvfb_window 'Editeur du jeu de la vie'; then
    echo "the editor opened no window of 640 x 480 or more"
    cat "$work/stdout"
    exit 1
fi
echo "window ${WIDTH}x${HEIGHT}, scale $scale"

# --- acting as a person -----------------------------------------------------------
pointer() { xvfb_pointer "$@"; }
click() { xvfb_click "$1" "$2" 0.2; }
press_key() {
    xdotool key --delay 80 "$@"
    sleep 0.3
}
grab() {
    pointer 600 440
    sleep 0.2
    xvfb_shot "$work/$1.png"
    xvfb_crop "$work/$1.png" -sample '640x480!' -depth 8 "rgb:$work/$1.rgb"
}
# "r g b" of pixel (x, y) of a shot.
rgb() {
    od -An -tu1 -j $((($3 * 640 + $2) * 3)) -N3 "$work/$1.rgb" | xargs
}
# A cell's circle: its rightmost point, 4 pixels right of the centre (10 + 12c, 30 + 12r).
expect_cell() {  # shot index live(1|0)
    local c=$(($2 % 39)) r=$(($2 / 39)) want="0 0 0"
    [ "$3" = 1 ] && want="255 255 255"
    local got
    got=$(rgb "$1" $((14 + 12 * c)) $((30 + 12 * r)))
    [ "$got" = "$want" ] || fail "cell $2 in $1 is $got, want $want"
}
# The live cells of a pattern file, cropped to their box, as rows of . and O.
shape() {
    "$motif" --to cells "$1" | grep -v '^!' | awk '
        { row[NR] = $0; if (index($0, "O")) { if (!top) top = NR; bottom = NR
              for (i = 1; i <= length($0); i++) if (substr($0, i, 1) == "O") {
                  if (!l || i < l) l = i; if (i > r) r = i } } }
        END { for (k = top; k <= bottom; k++) print substr(row[k], l, r - l + 1) }'
}

# --- the spaceship clicked into the grid ------------------------------------------
cells=$("$motif" "$catalogue/vaisseau.rle")
[ -n "$cells" ] || { echo "jeuvie-motif read no cell of vaisseau.rle"; exit 1; }
sleep 0.5
for i in $cells; do
    click $((10 + 12 * (i % 39))) $((30 + 12 * (i / 39)))
done
grab 01-drawn
for i in $cells; do expect_cell 01-drawn "$i" 1; done
expect_cell 01-drawn 0 0
expect_cell 01-drawn 565 0

# --- Ctrl+S: the name field takes the keys at once, Enter saves -------------------
press_key ctrl+s
xdotool type --delay 60 "depart"
press_key Return
sleep 0.3
if [ ! -f "$work/depart" ]; then
    fail "Ctrl+S then a name and Enter wrote no file"
else
    [ "$("$motif" "$work/depart")" = "$cells" ] || fail "the saved start holds $(cat "$work/depart"), want $cells"
fi

# --- three generations, saved under another name ------------------------------------
for _ in 1 2 3; do press_key space; done
press_key F2
for _ in 1 2 3 4 5 6; do press_key BackSpace; done
xdotool type --delay 60 "gen3"
press_key Return
sleep 0.3
grab 02-stepped
if [ ! -f "$work/gen3" ]; then
    fail "F2 then a name and Enter wrote no file"
else
    for i in $("$motif" "$work/gen3"); do expect_cell 02-stepped "$i" 1; done
    "$motif" --to rle "$work/depart" >"$work/depart.rle"
    (cd "$work" && bgolly -q -q -m 3 -o bgolly3.rle depart.rle >/dev/null 2>&1) ||
        fail "bgolly did not run the start"
    [ -n "$(shape "$work/gen3")" ] || fail "generation 3 saved no live cell"
    [ "$(shape "$work/gen3")" != "$(shape "$work/depart")" ] || fail "generation 3 has the start's shape"
    if [ "$(shape "$work/gen3")" != "$(shape "$work/bgolly3.rle")" ]; then
        fail "generation 3 differs from bgolly's:"
        shape "$work/gen3"
        echo "--- bgolly"
        shape "$work/bgolly3.rle"
    fi
fi

# --- Escape asks, Enter answers yes: status 0 ------------------------------------------
press_key Escape
press_key Return
xvfb_program_status
if [ -z "$status" ]; then
    fail "Escape then Enter did not end the editor"
elif [ "$status" != 0 ]; then
    fail "the editor ended with status $status"
    cat "$work/stdout"
fi

xvfb_finish
echo "editor driven by the real pointer and keyboard: every check passed"
