#!/usr/bin/env bash
# editeur_xvfb_test: the pattern editor in a real window on a private Xvfb
# server, used as a person would. The catalogue's spaceship is clicked cell
# by cell where the grid stands on the screen (the editor's layout: the cell
# in row r, column c is centred at x = 4 + 12 c + 6, y = 24 + 12 r + 6 of the
# 640 x 480 picture, scaled by the window's whole factor and letterboxed),
# and each live cell's circle is white where it passes. Ctrl+S opens the
# save dialog, whose name field takes the keys at once; Enter writes the
# file, and the game's own reader (jeuvie-motif) reads it as the cells
# drawn. Each Space then shows the generation the reference Life program
# (bgolly, rule B345678/S2:P39,29) computes from it, cell for cell, and the
# status line counts it; at the third, F2 saves it under another name, and
# bgolly's third generation of the saved start has the same shape. Ctrl+R
# brings the start back. F2 again: Shift+Tab takes the dialog's yellow frame
# from the name round to « Annuler », whose Enter saves nothing; then the
# name ended in .cells saves plaintext. Ctrl+C puts the start's RLE on the X
# clipboard (read back with xclip), and a glider that xclip sets there is
# placed by Ctrl+V. Escape then Enter ends the editor with status 0.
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
catalogue=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../data/motifs" && pwd)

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
# wait_for_file FILE: true once FILE holds something; false after the limit.
wait_for_file() {
    for _ in $(seq 1 $((limit * 10))); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
dialog_open() { [ "$("$lecture" texte "$work/$1.rgb" 116 124 16)" = "Nom du fichier :" ]; }

# --- the empty grid, then the spaceship clicked cell by cell ------------------------
vaisseau=$("$motif" "$catalogue/vaisseau.rle")
[ -n "$vaisseau" ] || { echo "jeuvie-motif read no cell of vaisseau.rle"; exit 1; }
rest
until_shown 00-start generation_is 00-start 0 ||
    { fail "the status never read \"Génération 0\": $(status_line 00-start 0)"; xvfb_finish; }
[ -z "$(cells_of 00-start)" ] || fail "the grid starts with cells: $(cells_of 00-start)"

shown=""
for c in $vaisseau; do
    shown=$(echo $shown $c | tr ' ' '\n' | sort -n | xargs)
    click_cell "$c"
    until_shown "01-click-$c" cells_are "01-click-$c" "$shown" ||
        fail "a click on cell $c: the grid shows $(cells_of "01-click-$c"), want $shown"
    drawn="01-click-$c"
done
start=$shown
for c in $vaisseau; do expect_cell "$drawn" "$c" 1; done
expect_cell "$drawn" 0 0
expect_cell "$drawn" 565 0
status_line "$drawn" 0 | grep -q "population 10 " ||
    fail "the status after 10 cells: $(status_line "$drawn" 0)"
status_line "$drawn" 1 | grep -q "^Départ : vaisseau de période 8" ||
    fail "the start's fate is not the spaceship's: $(status_line "$drawn" 1)"

# --- Ctrl+S: the name field takes the keys at once, Enter saves ---------------------
planeur=planeur.txt
xdotool key ctrl+s
xdotool type --delay 40 "$planeur"
until_shown 02-dialog dialog_open 02-dialog || fail "Ctrl+S: no save dialog (\"Nom du fichier :\" at (116, 124))"
xdotool key Return
if wait_for_file "$work/planeur.txt"; then
    read_back=$("$motif" "$work/planeur.txt" 2>&1 | xargs)
    [ "$read_back" = "$start" ] || fail "the game's reader takes planeur.txt as \"$read_back\", want $start"
    grep -qx "$(printf '%s ' $start)" "$work/planeur.txt" ||
        fail "planeur.txt is not the game's list of indices: $(cat "$work/planeur.txt")"
    saved() { "$lecture" texte "$work/$1.rgb" 8 428 40 | grep -q "^Enregistré : planeur.txt"; }
    until_shown 03-saved saved 03-saved || fail "the status does not say the file was saved"
else
    fail "Ctrl+S then a name and Enter wrote no planeur.txt"
fi

# F2 at the third generation: the name field holds planeur.txt, erased key
# by key; gen3 is written, the window shows its cells, and its shape is the
# one bgolly gives three generations after the saved start.
save_generation_3() {
    local want=$1
    xdotool key F2
    for _ in $(seq 1 ${#planeur}); do xdotool key BackSpace; done
    xdotool type --delay 40 "gen3"
    xdotool key Return
    if ! wait_for_file "$work/gen3"; then
        fail "F2 then a name and Enter wrote no file"
        return
    fi
    until_shown 04-stepped cells_are 04-stepped "$want" ||
        fail "after F2: the window shows $(cells_of 04-stepped), want $want"
    for i in $("$motif" "$work/gen3"); do expect_cell 04-stepped "$i" 1; done
    "$motif" --to rle "$work/planeur.txt" >"$work/planeur.rle"
    (cd "$work" && bgolly -q -q -m 3 -o bgolly3.rle planeur.rle >/dev/null 2>&1) ||
        fail "bgolly did not run the start"
    [ -n "$(shape "$work/gen3")" ] || fail "generation 3 saved no live cell"
    [ "$(shape "$work/gen3")" != "$(shape "$work/planeur.txt")" ] || fail "generation 3 has the start's shape"
    if [ "$(shape "$work/gen3")" != "$(shape "$work/bgolly3.rle")" ]; then
        fail "generation 3 differs from bgolly's:"
        shape "$work/gen3"
        echo "--- bgolly"
        shape "$work/bgolly3.rle"
    fi
}

# --- the generations, against bgolly -------------------------------------------------
reference="$work/reference"
mkdir -p "$reference"
editeur_reference_setup "$reference" "$motif" "$lecture" "$start" ||
    { fail "bgolly could not be set up: $(cat "$reference/errors" 2>/dev/null)"; xvfb_finish; }
for g in $(seq 1 12); do
    want=$(editeur_reference "$reference" "$g") || { fail "bgolly failed at generation $g"; break; }
    xdotool key space
    until_shown "05-gen-$g" generation_is "05-gen-$g" "$g" ||
        { fail "Space: the status never read \"Génération $g\": $(status_line "05-gen-$g" 0)"; break; }
    # The status and the cells are drawn in the same turn; one more shot if
    # the screenshot fell between them.
    until_shown "05-gen-$g" cells_are "05-gen-$g" "$want" ||
        fail "generation $g: the window shows $(cells_of "05-gen-$g"), bgolly $want"
    if [ "$g" = 3 ]; then save_generation_3 "$want"; fi
done

# --- back to the start, then Escape asks and Enter answers yes: status 0 ------------------
xdotool key ctrl+r
until_shown 06-back cells_are 06-back "$start" || fail "Ctrl+R: the grid shows $(cells_of 06-back), want $start"
# --- the save dialog by its keys: Shift+Tab, then the format the name says ----------
# « Annuler » of the save dialog spans (263, 270) to (334, 285): its frame's
# lines stand 2 and 3 pixels outside, (261, 268) to (336, 287) and one out.
framed_cancel() {
    local x y
    for x in 261 280 300 336; do
        for y in 267 268 287 288; do [ "$(rgb "$1" $x $y)" = "255 255 85" ] || return 1; done
    done
    [ "$(rgb "$1" 114 134)" = "0 170 170" ]  # the name field's frame gone
}
closed_on_start() { ! dialog_open "$1" && cells_are "$1" "$start"; }
xdotool key F2
until_shown 07-dialog dialog_open 07-dialog || fail "F2: no save dialog"
xdotool key shift+Tab
until_shown 08-cancel framed_cancel 08-cancel ||
    fail "Shift+Tab: no yellow frame around « Annuler »: $(rgb 08-cancel 280 268)"
xdotool key Return
until_shown 09-closed closed_on_start 09-closed ||
    fail "Enter on « Annuler »: the dialog did not close on the start (a question asked?)"
xdotool key F2
until_shown 10-dialog dialog_open 10-dialog || fail "F2: no save dialog"
xdotool type --delay 40 ".cells"
xdotool key Return
if wait_for_file "$work/gen3.cells"; then
    [ "$(grep -cxE '[.O]{39}' "$work/gen3.cells")" = 29 ] && [ "$(wc -l <"$work/gen3.cells")" = 29 ] ||
        fail "gen3.cells is not 29 rows of 39 . and O: $(head -3 "$work/gen3.cells")"
    [ "$("$motif" "$work/gen3.cells" | xargs)" = "$start" ] || fail "gen3.cells does not hold the start"
else
    fail "a name in .cells and Enter wrote no gen3.cells"
fi

# --- the X clipboard: Ctrl+C's text read back, a pattern set there pasted with Ctrl+V --------
# Ctrl+C puts the start's RLE on the clipboard, jeuvie-motif's RLE of the
# file saved from it. Then a glider set there by xclip: the grid cleared and
# the cursor brought back to the centre cell (565, clicked twice), Ctrl+V
# places it centred, as its reader does, and Ctrl+Z takes it back.
clipboard_out() { timeout 10 xclip -o -selection clipboard 2>/dev/null; }
copied() { [ "$(clipboard_out)" = "$1" ]; }
status_says() { "$lecture" texte "$work/$1.rgb" 8 428 60 | grep -q "^$2"; }
if ! command -v xclip >/dev/null; then
    echo "skipped: the clipboard's checks (xclip is not installed)"
elif [ -s "$work/planeur.txt" ]; then
    want_rle=$("$motif" --to rle "$work/planeur.txt")
    xdotool key ctrl+c
    for _ in $(seq 1 $((limit * 10))); do copied "$want_rle" && break; sleep 0.1; done
    copied "$want_rle" || fail "Ctrl+C: the X clipboard holds \"$(clipboard_out)\", want \"$want_rle\""
    until_shown 11-copied status_says 11-copied "Départ copié dans le presse-papiers (RLE)" ||
        fail "Ctrl+C: the status does not say it copied: $("$lecture" texte "$work/11-copied.rgb" 8 428 60)"
    printf 'x = 3, y = 3\nbo$2bo$3o!\n' | xclip -i -selection clipboard >/dev/null 2>&1
    xdotool key Delete
    until_shown 12-cleared cells_are 12-cleared "" || fail "Delete: the grid shows $(cells_of 12-cleared)"
    click_cell 565
    click_cell 565
    until_shown 12-cleared cells_are 12-cleared "" || fail "565 clicked twice: the grid shows $(cells_of 12-cleared)"
    xdotool key ctrl+v
    until_shown 13-pasted cells_are 13-pasted "526 566 603 604 605" ||
        fail "Ctrl+V: the grid shows $(cells_of 13-pasted), want the glider centred, 526 566 603 604 605"
    for c in 526 566 603 604 605; do expect_cell 13-pasted "$c" 1; done
    status_says 13-pasted "Motif collé au curseur, lu en RLE" ||
        fail "Ctrl+V: the status reads $("$lecture" texte "$work/13-pasted.rgb" 8 428 60)"
    xdotool key ctrl+z
    until_shown 14-undone cells_are 14-undone "" || fail "Ctrl+Z after the paste: the grid shows $(cells_of 14-undone)"
fi
xdotool key Escape
xdotool key Return
xvfb_program_status
if [ -z "$status" ]; then
    fail "Escape then Enter did not end the editor"
elif [ "$status" != 0 ]; then
    fail "the editor ended with status $status"
    cat "$work/stdout"
fi

xvfb_finish
echo "editor driven by the real pointer and keyboard: every check passed"
