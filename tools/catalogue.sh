#!/usr/bin/env bash
# catalogue.sh BUILD-DIR: writes the catalogue of the rule's patterns
# (data/motifs) again from what the search found (jeuvie-recherche, whose
# --fichier mode computes every claim). The cells and seeds below are the
# search's findings: docs/atlas.md gives the jeuvie-recherche commands that find them again.
set -euo pipefail
build=${1:-build/default}
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/data/motifs"
tool="$build/apps/jeuvie-recherche/jeuvie-recherche"
mkdir -p "$out"
f() { local name=$1; shift; "$tool" --fichier "$name" "$@" >"$out/$name.rle"; }

f vaisseau --texte "Le vaisseau de la regle : periode 8, il avance d'une case en diagonale" \
    --texte "(vers le haut et la droite) toutes les 8 generations. Parti du coin bas gauche," \
    --texte "il traverse la grille puis se brise sur le bord du haut." \
    862 863 903 938 942 977 979 980 981 1018
f periode2 --texte "Le clignotant : trois cellules en ligne, qui tournent d'un quart de tour." \
    564 565 566
f periode4 --texte "Le plus petit oscillateur de periode 4 trouve : quatre cellules." \
    488 527 528 565
f periode6 --texte "Un oscillateur de periode 6." \
    488 526 527 565 568 602 604 605 644 645 646 681 683
f periode7 --texte "Un oscillateur de periode 7." \
    524 525 565 602 605 645 682 684
f periode8 --texte "Un oscillateur de periode 8, trouve dans une soupe au hasard de 6 x 6." \
    526 528 566 602 604 606 642 680 682
f periode10 --texte "Un oscillateur de periode 10, trouve dans une soupe au hasard de 6 x 6." \
    410 447 449 450 489 490 524 525 528 564 565 566 604
f periode12 --texte "Un oscillateur de periode 12, trouve dans une soupe au hasard de 6 x 6." \
    445 447 448 450 487 488 489 523 527 528 562 563 602 603 605
f periode18 --texte "Un oscillateur de periode 18, trouve dans une soupe au hasard de 11 x 11." \
    604 606 607 641 646 647 679 682 683 686 719 720 722 723 725 757 759 760 761 796 797 799 802 876 877 878
f periode22 --texte "Un oscillateur de periode 22." \
    448 485 524 527 563 564 566 567 603 606 645 682
f periode28 --texte "Un oscillateur de periode 28, trouve dans une soupe au hasard de 11 x 11." \
    447 448 485 523 526 561 600 602 644 683 684 721
f allumeur --texte "Le plus petit motif trouve qui allume la mer chaotique : 14 cellules" \
    --texte "d'une soupe de 5 x 5 ; il ne se stabilise pas en 1000 generations." \
    485 486 488 525 527 528 563 603 605 641 642 643 644 645
f longevif --texte "Un petit motif (10 cellules) qui vit 62 generations loin des bords :" \
    --texte "il ne touche jamais les bords." \
    485 525 528 563 564 566 567 604 606 642
f graine-longevive --texte "Le depart au hasard qui se fixe le plus tard : il lance le vaisseau," \
    --texte "qui se brise sur le bord du haut." --graine 27398
f graine-peuplee --texte "Le depart au hasard qui atteint la plus grande population." --graine 9045
f fin-clignotant --texte "La fin la plus commune d'une partie au hasard qui ne meurt pas :" \
    --texte "un clignotant seul, ici tel que la graine 13 le laisse." --depuis 13 2
f fin-periode4 --texte "La deuxieme fin la plus commune : un oscillateur de periode 4 qui passe" \
    --texte "par quatre et cinq cellules, ici tel que la graine 487 le pose au depart." --depuis 487 0
f fin-periode4-cinq --texte "La troisieme fin la plus commune : l'image de la deuxieme dans un miroir," \
    --texte "elle aussi a quatre et cinq cellules, ici tel que la graine 231 le laisse." --depuis 231 6
