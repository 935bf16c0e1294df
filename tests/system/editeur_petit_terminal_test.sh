#!/bin/bash
# editeur_petit_terminal_test: the pattern editor in half blocks in tmux panes
# of 80 x 25, 120 x 40 and 160 x 50. Twelve cells, most of them neighbours
# (rows of four and three with gaps, a row below them, a lone cell), are
# drawn with the keys, the cursor and the pointer moved off them, and saved
# with Ctrl+S: the pane, read back colour by colour (terminal_test's
# EditorPicture check), shows each live cell of the file as a mark of its
# own where it is, and no other. The status lines (generation and population, the start's fate, the
# game's, the saved file) each read whole on a row of their own, and the
# bottom line ends with « F1 : aide   Échap : quitter ». In a pane of
# 70 x 20 the editor says once that the terminal is too small and how large
# it must be; made 80 x 25, it shows its grid. At 80 x 25 and 80 x 24, in
# French and in English, F1 opens the help and Tab turns its pages: read
# back from the pane, page after page, the help's lines (the editor's
# textes.h, their English from po/en.po) each read whole, on a row of its
# own, in order, every one of them once; the foot counts the pages, and Tab
# on the last goes back to the first.
# Usage: editeur_petit_terminal_test.sh <jeuvie> <build-dir>. Exit 77 without tmux.
set -u
source_dir=$(realpath "$(dirname "$0")/../..")
build=$(realpath "$2")
editeur=$build/apps/jeuvie-editeur/jeuvie-editeur
driver=$build/tests/terminal_test

command -v tmux >/dev/null || { echo "skipped: tmux is not installed"; exit 77; }
[ -x "$editeur" ] || { echo "skipped: $editeur was not built"; exit 77; }
[ -x "$driver" ] || { echo "skipped: $driver was not built"; exit 77; }

source "$(dirname "${BASH_SOURCE[0]}")/lib/editeur_tmux.sh"

# row_of TEXT: the 0-based pane row that shows TEXT (the first), empty if none.
row_of() { pane | grep -n -F -- "$1" | head -1 | cut -d: -f1; }

# draw_read_save NAME SIZE: the twelve cells drawn from the centre (row 14,
# column 19), the cursor left on an empty cell, saved as motif.txt; the pane
# read back against the file, the status lines and the bottom line checked.
draw_read_save() {
    local dir=$work/$1 size=$2
    pane_shows "opulation 0" || { fail "$size: the editor never showed its empty grid"; pane; return; }
    T send-keys -t t x Right x Right x Right Right x
    T send-keys -t t Down x Left Left x Left Left x
    T send-keys -t t Down x Right x Right x Right x
    T send-keys -t t Down Down Left Left Left x Down
    T send-keys -t t -l $'\e[<35;1;1M'  # the pointer moved to the top left corner, off the board
    pane_shows "Génération 0   population 12" ||
        { fail "$size: the status never read \"Génération 0   population 12\": $(pane | tail -7)"; return; }
    T send-keys -t t C-s
    pane_shows "Nom du fichier" || { fail "$size: Ctrl+S opened no save dialog"; return; }
    T send-keys -t t -l "motif.txt"
    T send-keys -t t Enter
    wait_file "$dir/motif.txt" || { fail "$size: no motif.txt saved"; return; }
    [ "$(cat "$dir/motif.txt")" = "565 566 567 569 604 606 608 643 644 645 646 721 " ] ||
        fail "$size: motif.txt holds \"$(cat "$dir/motif.txt")\""
    pane_shows "Enregistré : motif.txt" || fail "$size: the status does not say the file was saved: $(pane | tail -7)"
    local ok=1
    for ((i = 0; i < limit * 10; ++i)); do
        T capture-pane -t t -e -p -N >"$dir/capture"
        JEUVIE_EDITOR_CAPTURE="$dir/capture" JEUVIE_EDITOR_CELLS="$dir/motif.txt" JEUVIE_CAPTURE_SIZE=$size \
            "$driver" --gtest_filter='EditorPicture.*' >"$dir/check" 2>&1 && { ok=0; break; }
        sleep 0.1
    done
    [ "$ok" = 0 ] || fail "$size: the pane does not show the file's cells one mark each: $(grep -v '^\[' "$dir/check" | head -20)"
    # Each status line whole, on a row of its own, and the bottom line whole.
    local rows=()
    for text in "Génération 0   population 12   arrêté" "Départ : " "Partie : " "Enregistré : motif.txt" \
        "F1 : aide   Échap : quitter"; do
        local row
        row=$(row_of "$text")
        [ -n "$row" ] || { fail "$size: no row reads \"$text\": $(pane | tail -7)"; continue; }
        rows+=("$row")
    done
    [ "$(printf '%s\n' "${rows[@]}" | sort -u | wc -l)" = 5 ] ||
        fail "$size: two status lines share a row (rows ${rows[*]}): $(pane | tail -7)"
}

for size in 80x25 120x40 160x50; do
    start "p$size" "${size%x*}" "${size#*x}"
    draw_read_save "p$size" "$size"
done

# --- the help, page after page ---------------------------------------------------------------
# The help's lines in French, in UTF-8: textes.h's aide_lignes, written in code page 437.
help_lines_fr() {
    awk '/aide_lignes\[\] = \{/ { on = 1; next } on && /^\};/ { exit } on' \
        "$source_dir/apps/jeuvie-editeur/textes.h" | grep 'N_437(' |
        sed -E 's/^ *N_437\("(.*)"\),?$/\1/; s/" "//g; s/\\"/"/g' |
        while IFS= read -r line; do printf '%b\n' "$line"; done | iconv -f CP437 -t UTF-8
}
# Each French line's English from po/en.po (the French kept where none).
help_lines_en() {
    help_lines_fr | awk -v po="$source_dir/po/en.po" '
        function text(s) { sub(/^msg(id|str) "/, "", s); sub(/"$/, "", s); gsub(/\\"/, "\"", s); return s }
        BEGIN { while ((getline l < po) > 0) {
                    if (l ~ /^msgid "/) id = text(l)
                    else if (l ~ /^msgstr "/ && id != "") { en[id] = text(l); id = "" } } }
        { print ($0 in en && en[$0] != "") ? en[$0] : $0 }'
}

# read_help NAME SIZE TITLE: F1, then every page read from the pane: its
# lines (the rows between the title's and the foot's, from the lines'
# column, the panel's marks after them left off) must be the next lines of
# $work/NAME/want, whole; the foot says "Page p/N"; Tab on the last shows page 1.
read_help() {
    local dir=$work/$1 size=$2 title=$3 got=$work/$1/got
    local LC_ALL=C.UTF-8  # columns counted in characters, whatever the caller's locale
    pane_shows "opulation 0" || { fail "$size: the editor never showed its empty grid"; return; }
    : >"$got"
    T send-keys -t t F1
    local page=1 pages=0
    while :; do
        pane_shows "Page $page/" || { fail "$size: no \"Page $page/\" on the help: $(pane)"; return; }
        sleep 0.3  # the page drawn whole
        local shown top foot
        shown=$(pane)
        top=$(grep -n -F -- "$title" <<<"$shown" | head -1 | cut -d: -f1)
        foot=$(grep -n -F -- "Page $page/" <<<"$shown" | head -1 | cut -d: -f1)
        [ -n "$top" ] || { fail "$size: page $page has no title \"$title\": $shown"; return; }
        pages=$(grep -o -E "Page $page/[0-9]+" <<<"$shown" | head -1 | cut -d/ -f2)
        local n=0 line
        while IFS= read -r line; do
            ((++n > top && n < foot)) || continue
            line=${line:13:54}
            line=${line%"${line##*[!▀ ]}"}
            [ -n "$line" ] && printf '%s\n' "$line" >>"$got"
        done <<<"$shown"
        ((page < pages)) || break
        T send-keys -t t Tab
        page=$((page + 1))
    done
    ((pages >= 2)) || fail "$size: the help has $pages page(s)"
    diff "$dir/want" "$got" >"$dir/diff" ||
        fail "$size: the help's lines read back differ (want < > shown): $(cat "$dir/diff")"
    T send-keys -t t Tab
    pane_shows "Page 1/$pages" || fail "$size: Tab on the last page does not show page 1: $(pane)"
}

for size in 80x25 80x24; do
    start "aide$size" "${size%x*}" "${size#*x}"
    help_lines_fr >"$work/aide$size/want"
    read_help "aide$size" "$size" "Touches"
done
if locale -a 2>/dev/null | grep -q -i '^en_US\.utf-\?8$'; then
    start aide_en 80 25 LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
    help_lines_en >"$work/aide_en/want"
    grep -q -F "Left click" "$work/aide_en/want" || fail "no English for the help in po/en.po"
    read_help aide_en "80x25 in English" "Keys"
else
    echo "the help in English not read: en_US.UTF-8 is not installed"
fi

# --- too small: said once, with the size needed ---------------------------------------------
start petit 70 20
want="Terminal trop petit (70 × 20) : il faut au moins 80 × 24."
if pane_shows "$want"; then
    sleep 0.5  # time for the editor to draw again, were it to
    [ "$(pane | grep -c -F -- "$want")" = 1 ] || fail "70 x 20: the size is not said once: $(pane)"
    ! pane | grep -q "opulation" || fail "70 x 20: the editor's picture shows behind the message"
    T resize-window -t t -x 80 -y 25
    pane_shows "opulation 0" || fail "70 x 20 made 80 x 25: the editor's grid never showed: $(pane)"
    ! pane | grep -q "trop petit" || fail "made 80 x 25: the message stays"
else
    fail "70 x 20: the pane does not say \"$want\": $(pane)"
fi

[ "$status" = 0 ] && echo "editor at 80 x 25, 120 x 40 and 160 x 50, one mark a cell; the help read whole at 80 x 25 and 80 x 24; too small said: every check passed"
exit "$status"
