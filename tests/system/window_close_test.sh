#!/usr/bin/env bash
# window_close_test: the window's close, on a private Xvfb server. A window
# manager's close (a WM_DELETE_WINDOW message, sent by tests/x_close_window
# as a close button sends it) ends the game and the gallery with status 0;
# the editor asks to be told instead, and asks as Escape does: with a cell
# set, its question says « Modifications non enregistrées » and the program
# goes on; « Non » (n) goes back to the grid, the cell still set; a second
# close while it asks ends it with status 0. A window destroyed by another
# client (xdotool windowclose) ends each of the three within 5 s with status
# 0, as a close does, the editor too: nothing can be asked in a window that
# is gone.
# Usage: window_close_test.sh <path-of-jeuvie> <build-dir>.
# Exit 77 (skipped) when Xvfb, xdotool or ImageMagick is missing, or the
# programs were built without their window. After a failure the screenshots
# are kept under <build-dir>/tests/output/window_close.
set -u

jeuvie=$(realpath "${1:?usage: window_close_test.sh <path-of-jeuvie> <build-dir>}")
build_dir=$(realpath "${2:?usage: window_close_test.sh <path-of-jeuvie> <build-dir>}")
editeur=$build_dir/apps/jeuvie-editeur/jeuvie-editeur
galerie=$build_dir/apps/jeuvie-galerie/jeuvie-galerie
lecture=$build_dir/tests/editeur_lecture
close_window=$build_dir/tests/x_close_window

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/editeur.sh"
xvfb_skip_without Xvfb xdotool import convert setsid
xvfb_skip_without_window "$jeuvie"
for program in "$editeur" "$galerie" "$lecture" "$close_window"; do
    if [ ! -x "$program" ]; then
        echo "skipped: $program was not built"
        exit 77
    fi
done
xvfb_session "$build_dir/tests/output/window_close" 1024x768x24

# DIR TITLE PROGRAM: started as a desktop launcher starts it, its window waited for.
start() {
    local dir=$work/$1 title=$2
    shift 2
    mkdir -p "$dir"
    (cd "$dir" && unset JEUVIE_CONSOLE JEUVIE_VIDEO && exec setsid "$@" </dev/null >"$dir/out" 2>&1) &
    xvfb_program=$!
    xvfb_window "$title" || fail "$1: no window: $(head -c 300 "$dir/out")"
    sleep 0.5  # at its first picture, taking events
}

# NAME: the program has ended with status 0.
ended() {
    xvfb_program_status
    if [ -z "$status" ]; then
        fail "$1: still running 5 s after"
        xvfb_stop_program
    elif [ "$status" != 0 ]; then
        fail "$1: ended with status $status, not 0"
    else
        echo "$1: ended with status 0"
    fi
}

# The editor's question line, from a screenshot brought to 640 x 480.
grab() {
    xvfb_shot "$work/$1.png" && xvfb_crop "$work/$1.png" -sample '640x480!' -depth 8 "rgb:$work/$1.rgb"
}
question() { "$lecture" texte "$work/$1.rgb" 156 202 30 | sed 's/ *$//'; }
# NAME TEXT: the question reads TEXT within 10 s.
asks() {
    for _ in $(seq 1 50); do
        grab "$1" && [ "$(question "$1")" = "$2" ] && return 0
        kill -0 "$xvfb_program" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}

# --- a window manager's close: the game and the gallery end --------------------------
start game "Jeu de la vie" "$jeuvie"
"$close_window" "$window" 2>/dev/null
ended "the game, closed"
start gallery "Galerie des widgets" "$galerie"
"$close_window" "$window" 2>/dev/null
ended "the gallery, closed"

# --- the editor asks, as Escape does ----------------------------------------------------
start editor "$editeur_titre" "$editeur"
xvfb_click $((4 + 12 * 5 + 6)) $((24 + 12 * 5 + 6))  # the cell in row 5, column 5
"$close_window" "$window" 2>/dev/null
asks editor-asks "Modifications non enregistrées" ||
    fail "the editor's close: the question reads « $(question editor-asks) »"
kill -0 "$xvfb_program" 2>/dev/null || fail "the editor ended at the close"
xdotool key --window "$window" n
xvfb_pointer 600 440  # off the grid: the pointer would hide the cell
sleep 0.5
grab editor-goes-on
cells=$("$lecture" cellules "$work/editor-goes-on.rgb")
[ "$cells" = 200 ] || fail "after « Non » the grid shows cells '$cells', not the one set (200)"
"$close_window" "$window" 2>/dev/null
asks editor-asks-again "Modifications non enregistrées" || fail "the second close did not ask"
"$close_window" "$window" 2>/dev/null
ended "the editor, closed while it asks"

# --- a window destroyed by another client: each ends as a close does ------------------
start game-destroyed "Jeu de la vie" "$jeuvie"
xdotool windowclose "$window"
ended "the game, its window destroyed"
start gallery-destroyed "Galerie des widgets" "$galerie"
xdotool windowclose "$window"
ended "the gallery, its window destroyed"
start editor-destroyed "$editeur_titre" "$editeur"
xvfb_click $((4 + 12 * 5 + 6)) $((24 + 12 * 5 + 6))
xdotool windowclose "$window"
ended "the editor, its window destroyed"

xvfb_finish
echo "ok"
