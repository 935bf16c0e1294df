#!/bin/bash
# editeur_tmux_test: the pattern editor in a real terminal, in half blocks
# (a tmux pane), at 80 x 25 and at 160 x 60. A row of three cells is drawn
# with the keys alone (the cursor starts on the centre cell, 565; x sets it,
# Right moves on) and saved with Ctrl+S, a name typed and Enter: the file is
# the game's list of the three indices. At 80 x 25 the status lines read as
# words: the generation and population, the start's fate (the row turns
# into its perpendicular and back, « période 2 »), a Space's generation 1;
# a single cell's fate « meurt à la génération 1 ». Shift and an arrow (as
# tmux sends it) moves the whole pattern and r turns it: the row saved again
# is the file's; the cell moved up to row 0 and once more is refused, said in
# the status. In the save dialog the terminal's back-tab (Shift+Tab, ESC [ Z)
# takes the keys round from the name to « Annuler », whose Enter saves
# nothing; the name ending in .rle then saves RLE. A paste from tmux,
# bracketed, lands centred and is saved; c copies only where told that tmux
# takes it. Escape asks to quit and Enter ends the editor with status 0.
# Every wait is for something the pane shows or a file, bounded only
# against a hang.
# Usage: editeur_tmux_test.sh <jeuvie> <build-dir>. Exit 77 without tmux.
set -u
build=$(realpath "$2")
editeur=$build/apps/jeuvie-editeur/jeuvie-editeur

command -v tmux >/dev/null || { echo "skipped: tmux is not installed"; exit 77; }
[ -x "$editeur" ] || { echo "skipped: $editeur was not built"; exit 77; }

source "$(dirname "${BASH_SOURCE[0]}")/lib/editeur_tmux.sh"

wait_content() {  # FILE TEXT: the file holds TEXT within the limit
    for ((i = 0; i < limit * 10; ++i)); do
        [ "$(cat "$1" 2>/dev/null)" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# draw_and_save NAME: the row 565 566 567 drawn with the keys and saved as
# rangee.txt, checked in the file.
draw_and_save() {
    local dir=$work/$1
    pane_shows "opulation 0" || { fail "$1: the editor never showed its empty grid"; pane; return 1; }
    T send-keys -t t x Right x Right x
    pane_shows "opulation 3" || fail "$1: x, Right, x, Right, x: the status never read population 3"
    T send-keys -t t C-s
    pane_shows "Nom du fichier" || fail "$1: Ctrl+S opened no save dialog"
    T send-keys -t t -l "rangee.txt"
    T send-keys -t t Enter
    if wait_file "$dir/rangee.txt"; then
        [ "$(cat "$dir/rangee.txt")" = "565 566 567 " ] ||
            fail "$1: rangee.txt holds \"$(cat "$dir/rangee.txt")\", want \"565 566 567 \""
    else
        fail "$1: Enter in the save dialog wrote no rangee.txt"
    fi
}

# move_and_turn NAME: the row saved moved right with Shift+Right and turned
# about its middle with r, then saved again with Ctrl+S.
move_and_turn() {
    local dir=$work/$1
    T send-keys -t t S-Right r C-s
    wait_content "$dir/rangee.txt" "528 567 606 " ||
        fail "$1: Shift+Right, r, Ctrl+S: rangee.txt holds \"$(cat "$dir/rangee.txt")\", want \"528 567 606 \""
}

# pane_hides TEXT: the pane no longer shows TEXT within the limit
pane_hides() {
    for ((i = 0; i < limit * 10; ++i)); do
        T capture-pane -t t -p 2>/dev/null | grep -q -- "$1" || return 0
        sleep 0.1
    done
    return 1
}

# back_tab_and_rle NAME: F2 (the name rangee.txt), Shift+Tab and Enter close
# the dialog with nothing saved; F2 again, the name's end made .rle, Enter
# writes RLE.
back_tab_and_rle() {
    local dir=$work/$1
    T send-keys -t t F2
    pane_shows "Nom du fichier" || { fail "$1: F2 opened no save dialog"; return; }
    T send-keys -t t BTab Enter
    pane_hides "Nom du fichier" || { fail "$1: Shift+Tab then Enter left the dialog open"; return; }
    ! pane | grep -q "Remplacer" || fail "$1: Shift+Tab then Enter asked to replace: it did not reach « Annuler »"
    [ ! -e "$dir/rangee.rle" ] && [ "$(cat "$dir/rangee.txt")" = "565 566 567 " ] ||
        fail "$1: Shift+Tab then Enter saved something: Shift+Tab did not reach « Annuler »"
    T send-keys -t t F2
    pane_shows "Nom du fichier" || { fail "$1: F2 opened no save dialog"; return; }
    T send-keys -t t BSpace BSpace BSpace
    T send-keys -t t -l "rle"
    T send-keys -t t Enter
    if wait_file "$dir/rangee.rle"; then
        [ "$(head -1 "$dir/rangee.rle")" = "x = 39, y = 29, rule = B345678/S2:P39,29" ] ||
            fail "$1: rangee.rle is not RLE: $(cat "$dir/rangee.rle")"
    else
        fail "$1: a name in .rle and Enter wrote no rangee.rle"
    fi
}

# quit NAME: Escape asks, Enter answers yes, the editor ends with status 0.
quit() {
    local dir=$work/$1
    T send-keys -t t Escape
    pane_shows "Quitter l" || fail "$1: Escape did not ask to quit"
    T send-keys -t t Enter
    wait_file "$dir/status" || { fail "$1: Enter on the quit question did not end the editor"; return; }
    [ "$(cat "$dir/status")" = 0 ] || fail "$1: the editor ended with status $(cat "$dir/status")"
}

# --- 80 x 25: the status reads as words ----------------------------------------------
start small 80 25
if draw_and_save small; then
    pane_shows "Génération 0   population 3" || fail "80 x 25: no \"Génération 0   population 3\": $(pane | tail -8)"
    pane_shows "Départ : période 2 dès la génération 0" ||
        fail "80 x 25: the row's fate does not read as words: $(pane | tail -8)"
    pane_shows "Enregistré : rangee.txt" || fail "80 x 25: the status does not say the file was saved"
    T send-keys -t t Space
    pane_shows "Génération 1   population 3" || fail "80 x 25: Space: no \"Génération 1   population 3\""
    # The start alone: Ctrl+R, then two cells off leave the centre alone.
    T send-keys -t t C-r
    pane_shows "Génération 0   population 3" || fail "80 x 25: Ctrl+R did not bring the start back"
    T send-keys -t t x Left x
    pane_shows "Départ : meurt à la génération 1" ||
        fail "80 x 25: a single cell's fate does not read \"meurt à la génération 1\": $(pane | tail -8)"
    # The cell from row 14 up to row 0, then once more: refused.
    for ((k = 0; k <= 14; ++k)); do T send-keys -t t S-Up; done
    pane_shows "Le motif sortirait de la grille" ||
        fail "80 x 25: a move off the board is not said: $(pane | tail -8)"
    back_tab_and_rle small
fi

# --- the clipboard: a bracketed paste placed and saved, a copy through tmux -------------
# Inside tmux the editor copies nothing unless told that tmux takes OSC 52:
# c says so. tmux pastes its buffer bracketed (paste-buffer -p, its line ends
# as CR): the glider lands centred, the cursor unmoved, and is saved as the
# game's list (a .txt name). Told (JEUVIE_OSC52=1) under set-clipboard on, c
# puts the start's RLE in tmux's newest buffer, jeuvie-motif's RLE of it.
motif=$build/apps/jeuvie-motif/jeuvie-motif
T send-keys -t t c
pane_shows "Copie impossible : tmux ou screen ne la passe pas (OSC 52)" ||
    fail "c inside tmux, not told: no refusal on the status line: $(pane | tail -4)"
quit small

start clipboard 80 25 JEUVIE_OSC52=1
T set-option -s set-clipboard on
if pane_shows "opulation 0"; then
    T set-buffer -b planeur "x = 3, y = 3
bo\$2bo\$3o!
"
    T paste-buffer -p -b planeur -t t
    pane_shows "opulation 5" || fail "the bracketed paste placed no glider: $(pane | tail -6)"
    pane_shows "Motif collé au curseur, lu en RLE" || fail "the status does not say the paste was placed"
    T send-keys -t t C-s
    pane_shows "Nom du fichier" || fail "clipboard: Ctrl+S opened no save dialog"
    T send-keys -t t -l "colle.txt"
    T send-keys -t t Enter
    if wait_file "$work/clipboard/colle.txt"; then
        [ "$(cat "$work/clipboard/colle.txt")" = "526 566 603 604 605 " ] ||
            fail "colle.txt holds \"$(cat "$work/clipboard/colle.txt")\", want the glider centred, 526 566 603 604 605"
    else
        fail "the pasted glider was not saved"
    fi
    T send-keys -t t c
    pane_shows "Départ copié dans le presse-papiers (RLE)" || fail "c told: the status does not say it copied"
    want=$("$motif" --to rle "$work/clipboard/colle.txt")
    for ((i = 0; i < limit * 10; ++i)); do
        [ "$(T show-buffer 2>/dev/null)" = "$want" ] && break
        sleep 0.1
    done
    [ "$(T show-buffer 2>/dev/null)" = "$want" ] ||
        fail "c told: tmux's newest buffer is \"$(T show-buffer 2>/dev/null)\", want \"$want\""
else
    fail "clipboard: the editor never showed its empty grid"
fi
quit clipboard

# --- 160 x 60: drawn and saved the same -------------------------------------------------
start large 160 60
draw_and_save large && move_and_turn large
quit large

[ "$status" = 0 ] && echo "editor in tmux at 80 x 25 and 160 x 60, its paste and copy: every check passed"
exit "$status"
