#!/usr/bin/env bash
# atlas_recensement_test.sh CENSUS SOURCE-DIR graines|toutes: the census
# tables of docs/atlas.md are what jeuvie-recensement prints now (through
# tools/atlas_recensement.py, which make atlas uses to write them): a figure
# of the page that the tool no longer gives fails, with the difference shown.
# With "graines" the generator is also held to a made-up summary: one start
# is « 1 start », and a summary it cannot read is refused, not half-written.
set -u
census=${1:?usage: atlas_recensement_test.sh CENSUS SOURCE-DIR graines|toutes}
source_dir=${2:?}
sorte=${3:?}
generator="$source_dir/tools/atlas_recensement.py"
page="$source_dir/docs/atlas.md"
work=$(mktemp -d /tmp/jeuvie-atlas-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

options=()
[ "$sorte" = toutes ] && options=(--toutes)
"$census" "${options[@]}" >"$work/summary" || fail "the census failed (status $?)"
python3 "$generator" --verifier "$page" "$sorte" <"$work/summary"
status=$?
[ $status = 0 ] || fail "docs/atlas.md's '$sorte' block is not what the census prints (status $status); make atlas writes it"

if [ "$sorte" = graines ]; then
    cat >"$work/small" <<'SUMMARY'
Recensement des départs des parties du choix 0 (une par graine), jusqu'à 50 générations
3 départs en 0.0 s

Destins par taille du départ :
  cellules   départs         meurt            périodique       non résolu
         2          2           1  50.0 %           1  50.0 %           0   0.0 %
         3          1           0   0.0 %           0   0.0 %           1 100.0 %
      tous          3           1  33.3 %           1  33.3 %           1  33.3 %

Images montrées par la partie après le départ :
   1 :          1   33.3 %
  20 :          2   66.7 %
Offre de sauvegarde en fin de partie : 1 partie sur 3 (33.3 %)

Oscillateurs où finissent les parties (période : départs) :
    2 :          1   33.33 %   par exemple graine 2, cellules 564-565-566

Vaisseaux vus (période, déplacement) :
  période 8, (-1, +1) : 1 départ, par exemple graine 1, cellules 1-2-3 (génération 4)

Records :
  la plus longue vie : meurt à la génération 7, graine 0, cellules 525-565
      jeuvie-recensement --motif 0
  le cycle le plus tardif : périodique dès la génération 5, graine 2, cellules 564-565-566
  la plus grande population : 1 cellule à la génération 0, graine 1, cellules 1-2-3
SUMMARY
    python3 "$generator" graines <"$work/small" >"$work/small.md" || fail "the made-up summary was refused"
    # The table and the paragraph's words, each held whole.
    for expected in '| fate within 50 generations | starts |' '| dies out | 1 (33.3 %) |' \
                    '| ends in a cycle of period 2 | 1 |' '| does not settle | 1 |'; do
        grep -qxF -- "$expected" "$work/small.md" || fail "no line '$expected' in the made-up table"
    done
    text=$(tr '\n' ' ' <"$work/small.md")
    for expected in 'Of the 3 games, 1 (33.3 %) show all twenty' '1 (33.3 %) show a single picture' \
                    'going down and left comes out of 1 start, the seed 1, from generation 4.' \
                    "the longest life is the seed 0's, which dies at generation 7;" \
                    "the latest cycle is the seed 2's, periodic from generation 5;" \
                    "the largest population is the seed 1's, 1 live cell at generation 0."; do
        grep -qF -- "$expected" <<<"$text" || fail "the made-up paragraph lacks '$expected': $text"
    done
    grep -v 'Offre de sauvegarde' "$work/small" >"$work/broken"
    python3 "$generator" graines <"$work/broken" >"$work/broken.md" 2>"$work/broken.err"
    status=$?
    [ $status = 2 ] || fail "a summary without its save offer gave status $status, not 2"
    [ -s "$work/broken.md" ] && fail "a summary without its save offer still wrote: $(cat "$work/broken.md")"
    grep -q 'save offer' "$work/broken.err" || fail "the refusal does not say what is missing: $(cat "$work/broken.err")"
fi
[ $failures = 0 ] && echo "docs/atlas.md '$sorte': as the census prints"
exit $((failures > 0))
