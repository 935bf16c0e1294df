#!/usr/bin/env bash
# editeur_xvfb_test: the pattern editor in a real window on a private Xvfb
# server, used as a person would. The rule's spaceship is clicked cell by
# cell where the grid stands on the screen (the editor's layout: the cell in
# row r, column c is centred at x = 4 + 12 c + 6, y = 24 + 12 r + 6 of the
# 640 x 480 picture, scaled by the window's whole factor and letterboxed);
# each Space then shows the generation the reference Life program (bgolly,
# rule B345678/S2:P39,29) computes from it, cell for cell, and the status
# line counts it. Ctrl+R brings the start back; Ctrl+S opens the save
# dialog, a name typed and Enter write the file, and the game's own reader
# (jeuvie-motif) reads it as the cells drawn.
# Every wait is for something the window shows or a file, bounded only
# against a hang, so a loaded machine passes as an idle one does.
# Usage: editeur_xvfb_test.sh <path-of-jeuvie> <build-dir>.
# Exit 77 (skipped) when Xvfb, xdotool, ImageMagick or bgolly is missing.
# After a failure the screenshots are kept under <build-dir>/tests/output/editeur_xvfb.
set -u

build_dir=$(realpath "${2:?usage: editeur_xvfb_test.sh <path-of-jeuvie> <build-dir>}")
editeur=$build_dir/apps/jeuvie-editeur/jeuvie-editeur
motif=$build_dir/apps/jeuvie-motif/jeuvie-motif
lecture=$build_dir/tests/editeur_lecture

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/editeur.sh"
xvfb_skip_without Xvfb xdotool import convert bgolly
for program in "$editeur" "$motif" "$lecture"; do
    if [ ! -x "$program" ]; then
        echo "skipped: $program was not built"
        exit 77
    fi
done
xvfb_skip_without_window "$editeur"

xvfb_session "$build_dir/tests/output/editeur_xvfb" 1600x1200x24
limit=30  # seconds: only a hang takes that long

(cd "$work" && exec env JEUVIE_VIDEO=sdl "$editeur" >"$work/stdout" 2>&1) &
xvfb_program=$!
if ! xvfb_window "$editeur_titre"; then
    echo "the editor opened no window of 640 x 480 or more"
    cat "$work/stdout"
    exit 1
fi
echo "window ${WIDTH}x${HEIGHT}, scale $scale"

# --- acting as a person -------------------------------------------------------------
# Screen pixel (x, y) of the 640 x 480 picture to the middle of its block.
pointer() {
    xdotool mousemove --window "$window" $((left + $1 * scale + scale / 2)) $((top + $2 * scale + scale / 2))
}
# The pointer rests on bare screen right of the status lines, off every
# cell it would hide.
rest() { pointer 600 440; }
click_cell() {
    pointer $((4 + 12 * ($1 % 39) + 6)) $((24 + 12 * ($1 / 39) + 6))
    xdotool click 1
    rest
}

# A screenshot of the window, brought back to 640 x 480 raw RGB: $work/NAME.rgb.
grab() {
    xvfb_shot "$work/$1.png" && xvfb_crop "$work/$1.png" -sample '640x480!' -depth 8 "rgb:$work/$1.rgb"
}
cells_of() { "$lecture" cellules "$work/$1.rgb"; }
# A status line of the last shot: the generation's (0), the start's fate (1).
status_line() { "$lecture" texte "$work/$1.rgb" 8 $((382 + 14 * $2)) 74 | sed 's/ *$//'; }

# until NAME CHECK...: screenshots NAME until CHECK holds; false after the limit.
until_shown() {
    local name=$1 end=$((SECONDS + limit))
    shift
    while [ "$SECONDS" -lt "$end" ]; do
        grab "$name" && "$@" && return 0
        kill -0 "$xvfb_program" 2>/dev/null || return 1
    done
    return 1
}
cells_are() { [ "$(cells_of "$1")" = "$2" ]; }
generation_is() { status_line "$1" 0 | grep -q "^Génération $2 "; }

# --- the empty grid, then the spaceship clicked cell by cell ------------------------
rest
until_shown 00-start generation_is 00-start 0 ||
    { fail "the status never read \"Génération 0\": $(status_line 00-start 0)"; xvfb_finish; }
[ -z "$(cells_of 00-start)" ] || fail "the grid starts with cells: $(cells_of 00-start)"

shown=""
for c in $editeur_vaisseau; do
    shown=$(echo $shown $c | tr ' ' '\n' | sort -n | xargs)
    click_cell "$c"
    until_shown "01-click-$c" cells_are "01-click-$c" "$shown" ||
        fail "a click on cell $c: the grid shows $(cells_of "01-click-$c"), want $shown"
done
start=$shown
status_line "01-click-1018" 0 | grep -q "population 10 " ||
    fail "the status after 10 cells: $(status_line 01-click-1018 0)"
status_line "01-click-1018" 1 | grep -q "^Départ : vaisseau de période 8" ||
    fail "the start's fate is not the spaceship's: $(status_line 01-click-1018 1)"

# --- the generations, against bgolly -------------------------------------------------
reference="$work/reference"
mkdir -p "$reference"
editeur_reference_setup "$reference" "$motif" "$lecture" "$start" ||
    { fail "bgolly could not be set up: $(cat "$reference/errors" 2>/dev/null)"; xvfb_finish; }
for g in $(seq 1 12); do
    want=$(editeur_reference "$reference" "$g") || { fail "bgolly failed at generation $g"; break; }
    xdotool key space
    until_shown "02-gen-$g" generation_is "02-gen-$g" "$g" ||
        { fail "Space: the status never read \"Génération $g\": $(status_line "02-gen-$g" 0)"; break; }
    # The status and the cells are drawn in the same turn; one more shot if
    # the screenshot fell between them.
    until_shown "02-gen-$g" cells_are "02-gen-$g" "$want" ||
        fail "generation $g: the window shows $(cells_of "02-gen-$g"), bgolly $want"
done

# --- back to the start, saved with Ctrl+S ---------------------------------------------
xdotool key ctrl+r
until_shown 03-back cells_are 03-back "$start" || fail "Ctrl+R: the grid shows $(cells_of 03-back), want $start"
xdotool key ctrl+s
dialog_open() { [ "$("$lecture" texte "$work/$1.rgb" 116 124 16)" = "Nom du fichier :" ]; }
until_shown 04-dialog dialog_open 04-dialog || fail "Ctrl+S: no save dialog (\"Nom du fichier :\" at (116, 124))"
xdotool type --delay 40 "planeur.txt"
xdotool key Return
for _ in $(seq 1 $((limit * 10))); do
    [ -s "$work/planeur.txt" ] && break
    sleep 0.1
done
if [ -s "$work/planeur.txt" ]; then
    read_back=$("$motif" "$work/planeur.txt" 2>&1 | xargs)
    [ "$read_back" = "$start" ] || fail "the game's reader takes planeur.txt as \"$read_back\", want $start"
    grep -qx "$(printf '%s ' $start)" "$work/planeur.txt" ||
        fail "planeur.txt is not the game's list of indices: $(cat "$work/planeur.txt")"
    saved() { "$lecture" texte "$work/$1.rgb" 8 428 40 | grep -q "^Enregistré : planeur.txt"; }
    until_shown 05-saved saved 05-saved || fail "the status does not say the file was saved"
else
    fail "Enter in the save dialog wrote no planeur.txt"
fi

xvfb_finish
echo "editor driven by the real pointer and keyboard: every check passed"
