#!/usr/bin/env bash
# atlas.sh BUILD-DIR [tableaux]: the atlas again. Its census tables
# (docs/atlas.md, between the "recensement" marker comments) are written from
# what jeuvie-recensement prints, the seeds' census and --toutes (a minute of
# one core's time, shared by the cores); then its figures (docs/atlas/*.gif):
# each catalogue pattern played by the game itself through choice 1, by its
# name alone, and recorded (JEUVIE_RECORD), without a window or waits.
# With "tableaux" only the tables are written.
set -euo pipefail
build=${1:-build/default}
here=$(cd "$(dirname "$0")/.." && pwd)
census="$build/apps/jeuvie-recensement/jeuvie-recensement"
# The tables are read from the census's French summary, whatever the user's locale.
export LC_ALL=C
"$census" | python3 "$here/tools/atlas_recensement.py" --ecrire "$here/docs/atlas.md" graines
"$census" --toutes | python3 "$here/tools/atlas_recensement.py" --ecrire "$here/docs/atlas.md" toutes
echo "docs/atlas.md: census tables written"
[ "${2:-}" = tableaux ] && exit 0
game=$(cd "$build" && pwd)/jeuvie
out="$here/docs/atlas"
work=$(mktemp -d /tmp/jeuvie-atlas.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
for motif in "$here"/data/motifs/*.rle; do
    name=$(basename "$motif" .rle)
    rm -f "$work"/*.gif
    (cd "$work" && printf '1\n%s.rle\n9\n' "$name" |
        env -u DISPLAY -u WAYLAND_DISPLAY JEUVIE_VIDEO=none JEUVIE_CONSOLE=stdio JEUVIE_DELAY_SCALE=0 \
            JEUVIE_RECORD="$work/$name.gif" "$game" >/dev/null)
    mv "$work/$name.gif" "$out/$name.gif"
    echo "$name.gif $(stat -c %s "$out/$name.gif") bytes"
done
