#!/usr/bin/env bash
# gallery_xvfb_test: the gallery in a real window on a private Xvfb server,
# used as a person would: xdotool moves the real pointer over the scaled
# window and clicks, types and presses keys; screenshots of the window
# (import -window) are checked at the places the widgets occupy.
# Usage: gallery_xvfb_test.sh <path-of-jeuvie> <build-dir>.
# Exit 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
# After a failure the screenshots are kept under <build-dir>/tests/output/gallery_xvfb.
set -u

build_dir=${2:?usage: gallery_xvfb_test.sh <path-of-jeuvie> <build-dir>}
galerie="$build_dir/apps/jeuvie-galerie/jeuvie-galerie"

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
xvfb_skip_without Xvfb xdotool import convert
if [ ! -x "$galerie" ]; then
    echo "skipped: the gallery was not built ($galerie)"
    exit 77
fi
xvfb_skip_without_window "$galerie"

xvfb_session "$build_dir/tests/output/gallery_xvfb" 1600x1200x24

# --- the gallery, and its window
JEUVIE_VIDEO=sdl "$galerie" >"$work/stdout" 2>&1 &
xvfb_program=$!
if ! xvfb_window 'Galerie des widgets'; then
    echo "the gallery opened no window of 640 x 480 or more"
    cat "$work/stdout"
    exit 1
fi
echo "window ${WIDTH}x${HEIGHT}, scale $scale"

# --- acting as a person -----------------------------------------------------------
pointer() { xvfb_pointer "$@"; }
click() { xvfb_click "$1" "$2"; }
press_key() {
    xdotool key --delay 80 "$@"
    sleep 0.3
}

# A screenshot of the window, brought back to 640 x 480 raw RGB.
grab() {
    xvfb_shot "$work/$1.png"
    xvfb_crop "$work/$1.png" -sample '640x480!' -depth 8 "rgb:$work/$1.rgb"
}
# The same with the pointer resting first on bare black screen, far from
# every checked place.
rest_x=300
rest_y=420
shot() {
    pointer "$rest_x" "$rest_y"
    sleep 0.2
    grab "$1"
}

palette=("0 0 0" "0 0 170" "0 170 0" "0 170 170" "170 0 0" "170 0 170" "170 85 0" "170 170 170"
         "85 85 85" "85 85 255" "85 255 85" "85 255 255" "255 85 85" "255 85 255" "255 255 85" "255 255 255")
# Palette number of pixel (x, y) of a shot, or "?".
colour() {
    local rgb
    rgb=$(od -An -tu1 -j $((($3 * 640 + $2) * 3)) -N3 "$work/$1.rgb" | xargs)
    for i in "${!palette[@]}"; do
        if [ "${palette[$i]}" = "$rgb" ]; then
            echo "$i"
            return
        fi
    done
    echo "?($rgb)"
}
expect_colour() {  # shot x y colour what
    local got
    got=$(colour "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "$5: ($2, $3) in $1 is $got, want $4"
}
# Pixels of colour c in the rectangle x1..x2, y1..y2 of a shot.
count_colour() {  # shot x1 y1 x2 y2 c
    convert -size 640x480 -depth 8 "rgb:$work/$1.rgb" -crop "$(($4 - $2 + 1))x$(($5 - $3 + 1))+$2+$3" +repage \
        -depth 8 "rgb:-" | od -An -v -tu1 -w3 | awk -v want="${palette[$6]}" '
            { $1 = $1 } $0 == want { n++ } END { print n + 0 }'
}
# The bytes of a rectangle of a shot, to compare two shots there.
region() {  # shot x1 y1 x2 y2
    convert -size 640x480 -depth 8 "rgb:$work/$1.rgb" -crop "$(($4 - $2 + 1))x$(($5 - $3 + 1))+$2+$3" +repage \
        -depth 8 "rgb:-" | od -An -tx1 | tr -d ' \n'
}

# --- greeting: a fenetretxt over the gallery until a key --------------------------
sleep 0.5
shot 01-greeting
expect_colour 01-greeting 470 190 7 "greeting's grey body"
press_key space
shot 02-gallery
expect_colour 02-gallery 470 190 0 "greeting hidden, the screen below it back"

# --- a check box: "Son" at (24, 44), 11 x 11, starts cleared ---------------------
expect_colour 02-gallery 29 49 15 "check box cleared: white middle"
click 29 49
shot 03-checked
expect_colour 03-checked 29 49 0 "check box set: the cross through its middle"
expect_colour 03-checked 25 45 0 "check box set: the cross near its corner"
expect_colour 03-checked 29 46 15 "check box set: white off the cross"

# --- the combo list: field (24, 282)-(154, 297), box 7 rows of 10 below -------------
before_choice=$(count_colour 03-checked 66 286 89 293 0)
[ "$before_choice" = 0 ] || fail "'Lundi' spans 5 cells: nothing dark past them before a choice"
click 44 290
shot 04-combo-open
expect_colour 04-combo-open 24 300 0 "open box: black outline, top-left corner"
expect_colour 04-combo-open 154 370 0 "open box: black outline, bottom-right corner"
expect_colour 04-combo-open 151 305 15 "open box: white inside"
expect_colour 04-combo-open 140 286 0 "arrow button pressed: its left edge black"
click 84 324  # third row: y1 + 38 to y1 + 47
shot 05-combo-chosen
expect_colour 05-combo-chosen 151 305 0 "box closed: its place black again"
expect_colour 05-combo-chosen 24 300 0 "box closed"
[ "$(region 05-combo-chosen 20 299 160 375)" = "$(region 03-checked 20 299 160 375)" ] ||
    fail "the box's place is not put back as it was"
after_choice=$(count_colour 05-combo-chosen 66 286 89 293 0)
[ "$after_choice" -gt 0 ] || fail "'Mercredi' (8 cells) shows nothing in cells 6 to 8 of the field"

# --- the letters field: mask of 12 "A" at (96, 192), text from (101, 197) ---------
click 116 200
xdotool type --delay 80 "ab3cd"
sleep 0.2
press_key Return
shot 06-letters
for cell in 0 1 2 3; do
    x1=$((101 + 8 * cell))
    n=$(count_colour 06-letters "$x1" 197 $((x1 + 7)) 204 0)
    [ "$n" -gt 0 ] || fail "letters field: cell $cell holds no letter"
done
n=$(count_colour 06-letters 133 197 140 204 0)
[ "$n" = 0 ] || fail "letters field: a fifth character stands in cell 4 (the digit was taken)"
expect_colour 06-letters 96 192 0 "letters field: black outline (normal look after the edit)"

# --- a push button: "Compter" at (344, 44)-(415, 59) ------------------------------
expect_colour 06-letters 344 52 15 "Compter raised: white left edge"
pointer 380 52
xdotool mousedown 1
sleep 0.3
grab 07-held
expect_colour 07-held 344 52 0 "Compter held: black left edge"
expect_colour 07-held 380 44 0 "Compter held: black top edge"
xdotool mouseup 1
sleep 0.3
shot 08-counted
expect_colour 08-counted 344 52 15 "Compter released: raised again"
# "Compteur : 0" at (344, 68): the digit's cell is x 432 to 439.
[ "$(region 08-counted 432 68 439 75)" != "$(region 06-letters 432 68 439 75)" ] ||
    fail "the counter's digit did not change on release"

# --- quick clicks: press and release at once, as xdotool click and a touchpad
# tap give them; each must act exactly as the slow clicks above -----------------
quick() {
    pointer "$1" "$2"
    xdotool click 1
    sleep 0.3
}
# "Grille" at (24, 60) starts set: a quick click clears it.
expect_colour 08-counted 29 65 0 "Grille set at the start: the cross through its middle"
quick 29 65
shot 13-quick-box
expect_colour 13-quick-box 29 65 15 "quick click on a set box: cleared"
# "Rapide", centred at (29, 153), takes the dot from "Moyenne" at (29, 137).
quick 29 153
shot 14-quick-radio
expect_colour 14-quick-radio 29 153 0 "quick click on Rapide: its dot"
expect_colour 14-quick-radio 29 137 15 "quick click on Rapide: Moyenne's dot gone"
# Compter counts on the release of a quick click too.
quick 380 52
shot 15-quick-counted
expect_colour 15-quick-counted 344 52 15 "Compter after a quick click: raised"
[ "$(region 15-quick-counted 432 68 439 75)" != "$(region 08-counted 432 68 439 75)" ] ||
    fail "a quick click on Compter did not count"
# The number field (96, 214): a quick click starts the edit, the keys go in.
quick 120 222
xdotool type --delay 80 -- "-77"
sleep 0.2
press_key Return
shot 16-quick-field
[ "$(region 16-quick-field 101 219 164 226)" != "$(region 15-quick-counted 101 219 164 226)" ] ||
    fail "a quick click on the number field did not start its edit"
expect_colour 16-quick-field 96 214 0 "number field after its edit: black outline"
# The combo list opens on a quick click and a quick click on an entry closes it.
quick 44 290
shot 17-quick-combo-open
expect_colour 17-quick-combo-open 151 305 15 "quick click on the combo: the box open, white inside"
quick 84 314
shot 18-quick-combo-chosen
expect_colour 18-quick-combo-chosen 151 305 0 "quick click on an entry: the box closed"
[ "$(region 18-quick-combo-chosen 26 286 120 293)" != "$(region 17-quick-combo-open 26 286 120 293)" ] ||
    fail "a quick click on the second entry did not choose it"

# --- Quitter, then Non: the dialog goes and the screen is as it was -------------
# fenetre2 (210, 190)-(450, 270): Oui spans x 269 to 308, Non x 333 to 372, y 240 to 255.
rest_x=352 rest_y=247
shot 09-before-quit
click 590 447
shot 10-quit-asked
expect_colour 10-quit-asked 240 235 3 "quit dialog: cyan body"
expect_colour 10-quit-asked 271 242 7 "quit dialog: Oui's grey face"
expect_colour 10-quit-asked 335 242 7 "quit dialog: Non's grey face"
click 352 247
shot 11-quit-declined
if ! cmp -s "$work/09-before-quit.rgb" "$work/11-quit-declined.rgb"; then
    fail "Non did not put the screen back as it was"
fi
rest_x=300 rest_y=420

# --- Escape asks the same; Oui ends the gallery with status 0 ----------------------
press_key Escape
shot 12-escape
expect_colour 12-escape 240 235 3 "Escape: the quit dialog"
click 288 247
xvfb_program_status
if [ -z "$status" ]; then
    fail "Oui did not end the gallery"
elif [ "$status" != 0 ]; then
    fail "the gallery ended with status $status"
    cat "$work/stdout"
fi

xvfb_finish
echo "gallery driven by the real pointer and keyboard: every check passed"
