# editeur: what the editor's system tests and bench share: its window's
# title, the rule's spaceship as grid indices, and the reference Life program
# (bgolly) run on a start pattern. Source it from bash; it only defines
# functions and the variables below.
#
#   editeur_reference_setup DIR MOTIF LECTURE CELLS...
#                              in DIR: the board's corner found (a pattern of the two
#                              opposite corners, run for no generation) and the start
#                              CELLS written as RLE by jeuvie-motif (MOTIF); false
#                              when either failed, with DIR/errors
#   editeur_reference DIR G    the grid indices bgolly gives after G generations of
#                              the start, ascending on one line; false when it failed

editeur_titre="Editeur du jeu de la vie"
# The rule's spaceship, period 8, from the bottom-left corner (data/motifs/vaisseau.rle).
editeur_vaisseau="862 863 903 938 942 977 979 980 981 1018"

editeur_bgolly() {  # DIR GENERATIONS RLE OUT.mc
    (cd "$1" && bgolly -q -q -h -m "$2" -o "$4" "$3") >/dev/null 2>>"$1/errors"
}

editeur_reference_setup() {
    local dir=$1 motif=$2 lecture=$3 corners
    shift 3
    echo "$lecture" >"$dir/lecture"
    printf '0 1130 ' >"$dir/coins.txt"
    printf '%s ' "$@" >"$dir/depart.txt"
    "$motif" --to rle "$dir/coins.txt" >"$dir/coins.rle" 2>>"$dir/errors" || return 1
    "$motif" --to rle "$dir/depart.txt" >"$dir/depart.rle" 2>>"$dir/errors" || return 1
    editeur_bgolly "$dir" 0 coins.rle coins.mc || return 1
    # The top-left corner is the smallest (x, y): 38 columns and 28 rows from the other.
    corners=$("$lecture" macrocell "$dir/coins.mc" | sort -n -k2 -k1 | xargs) || return 1
    set -- $corners
    [ $# -eq 4 ] && [ $(($3 - $1)) -eq 38 ] && [ $(($4 - $2)) -eq 28 ] ||
        { echo "corners read as: $corners" >>"$dir/errors"; return 1; }
    echo "$1 $2" >"$dir/origine"
}

editeur_reference() {
    local dir=$1 g=$2
    editeur_bgolly "$dir" "$g" depart.rle "gen-$g.mc" || return 1
    "$(cat "$dir/lecture")" macrocell "$dir/gen-$g.mc" $(cat "$dir/origine")
}
