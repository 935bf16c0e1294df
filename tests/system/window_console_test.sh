#!/usr/bin/env bash
# window_console_test: the game started as a desktop launcher starts it
# (setsid, standard input /dev/null, no terminal) on a private Xvfb server:
# the window shows the menu in text mode; 2 Enter shows the About screen and
# Enter brings the menu back; 0 Enter plays a game in the same window, whose
# save offer is answered in the window, and what was typed during the game
# never reaches it; 9 Enter ends with status 0. Pause puts "Pause" in the
# title and takes it away again; a window made smaller than 640 x 480 shows
# the whole picture scaled down. The text
# screens are checked pixel by pixel against the font table
# (text_screen_pixels), the cursor's cell left out since it blinks; the
# window id is the same before, during and after the game.
# Usage: window_console_test.sh <path-of-jeuvie> <build-dir>.
# Exit 77 (skipped) when Xvfb, xdotool or ImageMagick is missing, or the game
# was built without its window. Screenshots are kept under
# <build-dir>/tests/output/window_console.
set -u

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_text.sh"
window_text_begin window_console "$@"

about_lines() {
    printf '\n\n                      A PROPOS DU JEU DE LA VIE\n\n'
    printf 'Le jeu se joue sur une grille de 39 colonnes et 29 lignes.\n'
    printf 'A chaque generation, toutes les cellules changent en meme temps :\n\n'
    printf '1 - Une cellule vivante survit si elle a exactement deux voisines.\n'
    printf '2 - Une cellule vivante qui a moins ou plus de deux voisines meurt.\n'
    printf '3 - Une case vide qui a trois voisines ou plus donne naissance a     une cellule\n.\n\n'
    printf 'Appuyez sur Entree pour revenir au menu...\n'
}

same_window() {
    local now
    now=$(xdotool search --onlyvisible --name '^Jeu de la vie$' 2>/dev/null | head -n 1)
    [ "$now" = "$window" ] || fail "$1: the window is $now, not $window"
}

(cd "$work" && unset JEUVIE_CONSOLE JEUVIE_VIDEO &&
    JEUVIE_CLOCK=1007 JEUVIE_DELAY_SCALE=0.05 exec setsid "$jeuvie" </dev/null >"$work/stdout" 2>&1) &
xvfb_program=$!
xvfb_window || { cat "$work/stdout"; fail "the game opened no window of 640 x 480 or more"; }
echo "window $window ${WIDTH}x${HEIGHT}, scale $scale"

menu_lines "" | check menu 10 14
# Pause: the title says so, and the menu still waits.
xdotool key --window "$window" Pause
paused=
for _ in $(seq 1 30); do
    paused=$(xdotool search --onlyvisible --name '^Jeu de la vie - Pause$' 2>/dev/null | head -n 1)
    [ -n "$paused" ] && break
    sleep 0.1
done
[ "$paused" = "$window" ] || fail "Pause did not show in the window's title"
xdotool key --window "$window" Pause
for _ in $(seq 1 30); do
    [ "$(xdotool getwindowname "$window")" = "Jeu de la vie" ] && break
    sleep 0.1
done
[ "$(xdotool getwindowname "$window")" = "Jeu de la vie" ] || fail "the title kept its Pause"
echo "Pause shows in the title"

keys 2
about_lines | check about 12 42
keys ""
menu_lines "" | check menu_again 10 14

# A game of twenty generations in the same window, then its save offer.
keys 0
for _ in $(seq 1 50); do
    xvfb_shot "$shots/game.png"
    grid=$(convert "$shots/game.png" -crop "1x1+$((left + 8 * scale))+$((top + 7 * scale))" \
        -colorspace gray -depth 8 gray:- | od -An -tu1 | tr -d ' ')
    [ "$grid" = 255 ] && break
    sleep 0.1
done
[ "$grid" = 255 ] || fail "no grid was drawn after 0 Enter"
same_window "during the game"
echo "the game is drawn in the same window"
keys 9  # typed during the game: never read

# Made smaller than the picture, the window shows all of it scaled down:
# the grid's top line (y = 7 of 480) near the top of a window 240 high, and
# its bottom line (y = 471) near its bottom.
xdotool windowsize "$window" 320 240
sleep 0.5
xvfb_shot "$shots/small.png"
row_white() {  # y: white pixels of that row of the small window
    convert "$shots/small.png" -crop "320x1+0+$1" -colorspace gray -depth 8 gray:- |
        od -An -v -tu1 | tr -s ' ' '\n' | grep -c '^255$'
}
top_line=$(($(row_white 3) + $(row_white 4)))
bottom_line=$(($(row_white 235) + $(row_white 236)))
[ "$top_line" -ge 250 ] && [ "$bottom_line" -ge 250 ] ||
    fail "the small window does not show the whole grid ($top_line and $bottom_line white pixels on its edges)"
echo "the small window shows the whole picture"
xdotool windowsize "$window" 640 480
sleep 0.5

question_lines() {
    printf '\n\nVous avez la possibilit\x82  de sauvegarder la grille dans un fichier texte.\n'
    printf 'Voulez-vous le faire (o/n) : %s\n' "$1"
}
question_lines "" | check offer 3 29
same_window "after the game"
keys o
keys motif
for _ in $(seq 1 30); do [ -s "$work/motif" ] && break; sleep 0.1; done
[ -s "$work/motif" ] || fail "the pattern was not saved"
echo "saved: $(cat "$work/motif")"
{ question_lines o; printf '\nDonnez le nom du fichier a sauvegarder : motif\n'; menu_lines ""; } |
    check menu_after_game 16 14

keys 9 2>/dev/null  # the window may be gone before xdotool is done
ends_with 0 "9 Enter"
echo "ok"
