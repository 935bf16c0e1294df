#!/usr/bin/env bash
# window_failing_end_test: the game started as a desktop launcher starts it
# (setsid, standard input /dev/null) on a private Xvfb server, given a pattern
# file with bad data at choice 1: its message "Donnee non valide ! ", and on
# the line below why the file was refused, stay on the window's text screen,
# the program waiting, until a key is pressed; the program then ends with
# status 1. The text screen is checked pixel by pixel
# against the font table (text_screen_pixels), the cursor's cell left out.
# Usage: window_failing_end_test.sh <path-of-jeuvie> <build-dir>.
# Exit 77 (skipped) when Xvfb, xdotool or ImageMagick is missing, or the game
# was built without its window. Screenshots are kept under
# <build-dir>/tests/output/window_failing_end.
set -u

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_text.sh"
window_text_begin window_failing_end "$@"

printf '1131\n' >"$work/mauvais"  # a cell past the grid's last one
(cd "$work" && unset JEUVIE_CONSOLE JEUVIE_VIDEO &&
    exec setsid "$jeuvie" </dev/null >"$work/stdout" 2>&1) &
xvfb_program=$!
xvfb_window || { cat "$work/stdout"; fail "the game opened no window of 640 x 480 or more"; }
menu_lines "" | check menu 10 14
xdotool type --window "$window" 1
menu_lines 1 | check choice_typed 10 15  # the window takes keys now
xdotool key --window "$window" Return
keys mauvais

# The reason in code page 437: \x85 is the a with a grave accent.
failed_lines() {
    menu_lines 1
    printf '\nDonnez le nom du fichier a charger : mauvais\n\nDonnee non valide ! \n'
    printf 'mauvais, ligne 1, colonne 1 : indice 1131 hors de la grille (0 \x85 1130)\n'
}
failed_lines | check failed_end 16 0
sleep 1
kill -0 "$xvfb_program" 2>/dev/null || fail "the window closed after the failing end without a key"
failed_lines | check failed_end_later 16 0

xdotool key --window "$window" space 2>/dev/null  # the window may be gone before xdotool is done
ends_with 1 "a key after the failing end of a bad pattern file"
echo "ok"
