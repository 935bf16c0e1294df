#!/usr/bin/env bash
# pictures: PNG pictures of the game and of the widget gallery for people,
# taken from the real windows on a private Xvfb server: docs/menu.png (the
# menu in the window's text mode, 0 typed), docs/jeu.png (a game
# from a pattern file, six generations in) and docs/galerie.png (the
# gallery with a box checked, a name typed, the help panel shown and the
# combo list open), docs/editeur.png (the pattern editor, the spaceship
# three generations in); and, with xterm, the game and the gallery in a terminal,
# with sixel images (docs/terminal-sixel-*.png) and in half blocks at 80 x 25
# (docs/terminal-blocs-*.png). Usage: tools/pictures.sh <build-dir> (make
# pictures). Needs Xvfb, xdotool and ImageMagick's import; the window's
# pictures are 640 x 480. First, without any of them, the pictures of the
# toolkit's guide (docs/toolkit/*.png), from the widgets' own drawing.
set -u

build_dir=${1:?usage: tools/pictures.sh <build-dir>}
build_dir=$(cd "$build_dir" 2>/dev/null && pwd) || { echo "pictures: no build folder $1" >&2; exit 1; }
docs="$(cd "$(dirname "$0")/.." && pwd)/docs"
jeuvie="$build_dir/jeuvie"
galerie="$build_dir/apps/jeuvie-galerie/jeuvie-galerie"
editeur="$build_dir/apps/jeuvie-editeur/jeuvie-editeur"

# --- the toolkit's guide: each widget drawn on the frame buffer, no server --------------
# The test draws them fresh under its output folder; it fails while the
# committed ones differ, which is why they are taken again here.
toolkit_test="$build_dir/tests/toolkit_pictures_test"
if [ -x "$toolkit_test" ]; then
    rm -rf "$build_dir/tests/output/toolkit"
    JEUVIE_VIDEO=none "$toolkit_test" >/dev/null 2>&1
    mkdir -p "$docs/toolkit"
    cp "$build_dir/tests/output/toolkit/"*.png "$docs/toolkit/" ||
        { echo "pictures: the toolkit's pictures were not drawn" >&2; exit 1; }
else
    echo "pictures: no $toolkit_test (apt-get install libgtest-dev): docs/toolkit/ left as it is" >&2
fi

source "$(dirname "$0")/../tests/system/lib/xvfb.sh"
if tool=$(xvfb_missing Xvfb xdotool import); then
    echo "pictures: $tool is not installed (apt-get install xvfb xdotool imagemagick)" >&2
    exit 1
fi
for program in "$jeuvie" "$galerie"; do
    if [ ! -x "$program" ]; then
        echo "pictures: $program is not built" >&2
        exit 1
    fi
done

xvfb_begin
work=$xvfb_work

# A desktop just larger than the picture: the window opens at scale 1.
xvfb_start "$work" 800x600x24 || { echo "pictures: Xvfb did not start" >&2; exit 1; }
export JEUVIE_VIDEO=sdl

# --- the menu in the window, started as a desktop launcher starts it -----------------
(cd "$work" && unset JEUVIE_CONSOLE && exec setsid "$jeuvie" </dev/null >"$work/menu.log" 2>&1) &
xvfb_program=$!
if ! xvfb_window; then
    echo "pictures: the game opened no window for its menu" >&2
    cat "$work/menu.log" >&2
    exit 1
fi
sleep 0.5
xdotool type --delay 80 --window "$window" "0"
sleep 0.3
mkdir -p "$docs"
xvfb_shot "$docs/menu.png"
xvfb_stop_program

# --- the game: menu choice 1 with a pattern file ------------------------------------
# A seed with the symmetry of the square: by its sixth generation it has
# grown into a lacy rosette of 68 cells around the centre.
motif="$work/motif.txt"
echo "406 409 412 443 447 449 453 484 490 521 523 524 528 529 531 561 564 566 569 599 601 \
602 606 607 609 640 646 677 681 683 687 718 721 724" >"$motif"

cd "$work" || exit 1
"$jeuvie" < <(printf '1\nmotif.txt\n'; sleep 60) >"$work/jeu.log" 2>&1 &
xvfb_program=$!
if ! xvfb_window; then
    echo "pictures: the game opened no window" >&2
    cat "$work/jeu.log" >&2
    exit 1
fi
# Generation 0 shows at once, each next one 2.2 s later: the sixth shows
# from 13.2 s to 15.4 s.
sleep 14.3
mkdir -p "$docs"
xvfb_shot "$docs/jeu.png"
xvfb_stop_program

# --- the gallery ----------------------------------------------------------------------
"$galerie" >"$work/galerie.log" 2>&1 &
xvfb_program=$!
if ! xvfb_window 'Galerie des widgets'; then
    echo "pictures: the gallery opened no window" >&2
    cat "$work/galerie.log" >&2
    exit 1
fi
at() {  # x y: the pointer over a screen pixel
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.1
}
click() {  # x y
    at "$1" "$2"
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
    sleep 0.25
}
sleep 0.5
xdotool key space                 # past the greeting
sleep 0.3
click 29 49                       # "Son" checked
click 116 200                     # the letters field
xdotool type --delay 60 "Bonjour"
xdotool key Return
sleep 0.2
click 450 52                      # "Aide": the help panel
click 44 290                      # the combo list opens
at 90 336                         # the pointer over "Jeudi"
sleep 0.4
xvfb_shot "$docs/galerie.png"
xvfb_stop_program

# --- the pattern editor, the rule's spaceship three generations in ------------------------
if [ -x "$editeur" ]; then
    (cd "$work" && exec "$editeur" vaisseau.rle >"$work/editeur.log" 2>&1) &  # from the catalogue
    xvfb_program=$!
    if xvfb_window 'Editeur du jeu de la vie'; then
        sleep 0.5
        for _ in 1 2 3; do xdotool key --window "$window" space; sleep 0.2; done
        at 300 200
        sleep 0.4
        xvfb_shot "$docs/editeur.png"
    else
        echo "pictures: the editor opened no window" >&2
    fi
    xvfb_stop_program
fi

# --- the same in a terminal: xterm with sixel images, and half blocks at 80 x 25 -------
# in_xterm NAME GEOMETRY XTERM-ARG... -- COMMAND...: in $work/NAME, which
# holds the pattern file.
in_xterm() {
    mkdir -p "$work/$1"
    cp "$motif" "$work/$1/"
    xvfb_xterm "$work/$1" "${@:2}"
}

play_motif() {  # typed at the menu: choice 1, the pattern file
    sleep 1
    xdotool type --delay 60 "1"
    xdotool key Return
    sleep 0.3
    xdotool type --delay 30 "motif.txt"
    xdotool key Return
}

terminal_pictures() {
    # sixel: the picture at its own pixels in 120 x 40 cells of 6 x 13
    in_xterm sixel_game 120x40 -ti vt340 -- "$jeuvie" || return 1
    play_motif
    sleep 14.3
    import -window "$window" "$docs/terminal-sixel-jeu.png"
    xvfb_stop_program
    in_xterm sixel_galerie 120x40 -ti vt340 -- "$galerie" || return 1
    sleep 1.5
    import -window "$window" "$docs/terminal-sixel-galerie.png"
    xvfb_stop_program
    # half blocks at 80 x 25, in a font with the block elements, the gallery's
    # quit dialog open over it
    local font=(-fa "DejaVu Sans Mono" -fs 11)
    in_xterm blocks_game 80x25 "${font[@]}" -- env JEUVIE_TERMINAL=blocks "$jeuvie" || return 1
    play_motif
    sleep 14.3
    import -window "$window" "$docs/terminal-blocs-jeu.png"
    xvfb_stop_program
    in_xterm blocks_galerie 80x25 "${font[@]}" -- env JEUVIE_TERMINAL=blocks "$galerie" || return 1
    sleep 1
    xdotool key space
    sleep 0.3
    xdotool key Escape
    sleep 0.5
    import -window "$window" "$docs/terminal-blocs-galerie.png"
    xvfb_stop_program
}
if command -v xterm >/dev/null; then
    terminal_pictures || echo "pictures: xterm did not start, no pictures of the terminal" >&2
else
    echo "pictures: no xterm (apt-get install xterm), no pictures of the terminal" >&2
fi

echo "pictures: $docs/menu.png, $docs/jeu.png, $docs/galerie.png and $docs/terminal-*.png"
