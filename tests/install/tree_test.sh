#!/usr/bin/env bash
# tree_test: the build installed into a DESTDIR holds what a player and a
# programmer need, and each file passes its own format's checker: the
# programs answer --version and --help, the desktop entries pass
# desktop-file-validate, the metainfo appstreamcli validate, the man pages
# (English and French) render with man -l and groff -ww without a warning, are
# compressed without a name or a time stamp and found by man in their
# language, every icon is a PNG of its size.
# Usage: tree_test.sh <cmake> <build-dir> <version> <terminal true|false>
#                     <programs> <man pages>   (lists, ";" or blank between items)
# Exit 77 (skipped) when a checker is missing.
set -u
cmake=${1:?usage: tree_test.sh <cmake> <build-dir> <version> <terminal>}
build_dir=${2:?usage: tree_test.sh <cmake> <build-dir> <version> <terminal>}
version=${3:?usage: tree_test.sh <cmake> <build-dir> <version> <terminal>}
terminal=${4:?usage: tree_test.sh <cmake> <build-dir> <version> <terminal>}
programs=${5:?usage: tree_test.sh ... <programs> <man pages>}
pages=${6:?usage: tree_test.sh ... <programs> <man pages>}
programs=${programs//;/ }
pages=${pages//;/ }

source "$(dirname "${BASH_SOURCE[0]}")/lib/tree.sh"
tree_skip_without desktop-file-validate appstreamcli man groff od gzip
tree_begin
root="$tree_work/root"
tree_install "$cmake" "$build_dir" "$root"
usr="$root/usr"

# --- every file in its place --------------------------------------------------------
libdir=$(cd "$usr" && ls -d lib/*/pkgconfig lib/pkgconfig 2>/dev/null | head -1)
libdir=${libdir%/pkgconfig}
[ -n "$libdir" ] || fail "no pkgconfig folder under usr/lib"
sizes="16 24 32 48 64 128 256"
expected="share/applications/jeuvie.desktop share/applications/jeuvie-galerie.desktop share/applications/jeuvie-editeur.desktop
share/doc/jeuvie/LICENSE share/doc/jeuvie/README.md share/doc/jeuvie/copyright
share/doc/jeuvie/changelog.gz share/doc/jeuvie/docs/jeu.png share/doc/jeuvie/docs/galerie.png
share/doc/jeuvie/docs/architecture.md share/doc/jeuvie/docs/patterns.md share/doc/jeuvie/docs/settings.md
share/doc/jeuvie/docs/terminal.md share/doc/jeuvie/docs/testing.md share/doc/jeuvie/docs/toolkit.md
share/doc/jeuvie/docs/web.md share/doc/jeuvie/docs/atlas.md share/doc/jeuvie/docs/editor.md share/doc/jeuvie/docs/installing.md share/doc/jeuvie/docs/atlas/vaisseau.gif
share/jeuvie/motifs/vaisseau.rle share/jeuvie/motifs/periode22.rle share/locale/en/LC_MESSAGES/jeuvie.mo
share/doc/libjeuvie-dev/copyright share/doc/libjeuvie-dev/changelog.gz
share/doc/libjeuvie-dev/toolkit.md share/doc/libjeuvie-dev/settings.md share/doc/libjeuvie-dev/toolkit/button.png
share/doc/libjeuvie-dev/examples/CMakeLists.txt share/doc/libjeuvie-dev/examples/compteur.cpp
share/doc/jeuvie/docs/toolkit/combolist.png
include/jeuvie/perso/gui_v2.h include/jeuvie/perso/mouse_v2.h include/jeuvie/perso/chaine.h
include/jeuvie/platform/graphics.h include/jeuvie/perso/gui_v2/button.h
$libdir/libjeuvie_perso.a $libdir/libjeuvie_platform.a $libdir/libjeuvie_langue.a $libdir/pkgconfig/jeuvie.pc
$libdir/cmake/jeuvie/jeuvie-config.cmake $libdir/cmake/jeuvie/jeuvie-config-version.cmake"
for size in $sizes; do expected="$expected share/icons/hicolor/${size}x${size}/apps/jeuvie.png"; done
for program in $programs; do expected="$expected bin/$program"; done
for page in $pages; do
    expected="$expected share/man/man${page##*.}/$page.gz share/man/fr/man${page##*.}/$page.gz"
done
case " $programs " in *" jeuvie "*) ;; *) fail "the programs to check do not name jeuvie: $programs" ;; esac
for file in $expected; do
    [ -f "$usr/$file" ] || fail "missing $file"
done
for program in $programs; do
    [ -x "$usr/bin/$program" ] || fail "bin/$program is not executable"
done
# The toolkit's own headers, whose names no program may meet, are not installed.
for inner in perso/mouse_v2_registres.h perso/gui_v2/combolist_zone.h perso/gui_v2/copie.h; do
    [ ! -e "$usr/include/jeuvie/$inner" ] || fail "include/jeuvie/$inner is installed"
done
metainfo=$(ls "$usr"/share/metainfo/*.metainfo.xml 2>/dev/null)
[ "$(echo "$metainfo" | wc -w)" = 1 ] || fail "want one metainfo file, found: $metainfo"

# --- the programs answer ---------------------------------------------------------------
for program in $programs; do
    answer=$("$usr/bin/$program" --version </dev/null 2>&1) || fail "$program --version failed"
    [ "$(echo "$answer" | head -1)" = "$program $version" ] ||
        fail "$program --version says '$answer', want '$program $version' first"
    "$usr/bin/$program" --help </dev/null | head -1 | grep -q "^Usage : $program " ||
        fail "$program --help does not begin with its usage line"
done

# --- the catalogue: every file of data/motifs, found by choice 1 from elsewhere ---------
source_motifs="$(dirname "${BASH_SOURCE[0]}")/../../data/motifs"
for motif in "$source_motifs"/*.rle; do
    cmp -s "$motif" "$usr/share/jeuvie/motifs/$(basename "$motif")" ||
        fail "share/jeuvie/motifs lacks $(basename "$motif") or holds another"
done
(cd "$tree_work" && printf '1\nvaisseau.rle\n9\n' | JEUVIE_VIDEO=none JEUVIE_DELAY_SCALE=0 \
    JEUVIE_TRACE="$tree_work/trace" "$usr/bin/jeuvie" >"$tree_work/motif.out" 2>&1) ||
    fail "the installed jeuvie did not play vaisseau.rle"
! grep -q "Fichier non valide" "$tree_work/motif.out" || fail "the installed jeuvie finds no vaisseau.rle"
[ "$(head -1 "$tree_work/trace" | wc -w)" -gt 0 ] || fail "vaisseau.rle loaded no cell"
# The installed game finds its installed English catalogue (where the locale is).
if locale -a 2>/dev/null | grep -qix 'en_US.utf-\?8'; then
    menu=$(printf '9\n' | LC_ALL=en_US.UTF-8 JEUVIE_VIDEO=none "$usr/bin/jeuvie" 2>&1)
    grep -q "Welcome to the game of life!" <<<"$menu" || fail "the installed jeuvie speaks no English: $menu"
fi

# --- desktop entries -----------------------------------------------------------------------
for entry in "$usr"/share/applications/*.desktop; do
    name=$(basename "$entry")
    out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate $name: $out"
    [ -z "$out" ] || fail "desktop-file-validate $name says: $out"
    program=$(sed -n 's/^Exec=//p' "$entry")
    [ -x "$usr/bin/$program" ] || fail "$name starts '$program', not an installed program"
    grep -qx "Icon=jeuvie" "$entry" || fail "$name does not name the icon jeuvie"
    grep -qx "Terminal=$terminal" "$entry" || fail "$name: want Terminal=$terminal"
done

# --- AppStream ---------------------------------------------------------------------------------
if [ -n "$metainfo" ]; then
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
    id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
    [ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "metainfo file not named after its id $id"
    grep -q '<launchable type="desktop-id">jeuvie.desktop</launchable>' "$metainfo" ||
        fail "the metainfo does not launch jeuvie.desktop"
    grep -q "<project_license>MIT[ <]" "$metainfo" || fail "the metainfo names no MIT licence"
    for picture in jeu.png galerie.png; do
        grep -q "<image>[^<]*/docs/$picture</image>" "$metainfo" || fail "no screenshot docs/$picture"
    done
fi

# --- man pages -------------------------------------------------------------------------------------
# Each page twice: English where man looks by default, French under fr/, each
# with its own language's section names.
# gzip's header: byte 3 holds the flags (8: a file name follows), bytes 4-7 the time.
check_man_page() { # <page.section> <language folder under share/man, or ""> <its NAME section's title>
    local gz="$usr/share/man/${2:+$2/}man${1##*.}/$1.gz" page=${1%.*} header text
    [ -f "$gz" ] || return
    header=$(od -An -tu1 -N8 "$gz" | tr -s ' ')
    set -- $header "$2" "$3"
    [ $(($4 & 8)) = 0 ] || fail "$gz keeps a file name (gzip without -n)"
    [ "$5$6$7$8" = "0000" ] || fail "$gz keeps a time stamp (gzip without -n)"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$gz" 2>"$tree_work/man.err") ||
        fail "man -l $gz failed"
    [ ! -s "$tree_work/man.err" ] || fail "man -l $gz warns: $(cat "$tree_work/man.err")"
    # groff with every warning on, beyond those man asks for.
    gzip -dc "$gz" | groff -ww -z -k -man -Tutf8 2>"$tree_work/groff.err"
    [ ! -s "$tree_work/groff.err" ] || fail "groff -ww $gz warns: $(cat "$tree_work/groff.err")"
    echo "$text" | grep -q "^${10}\$" || fail "$gz has no ${10} section"
    echo "$text" | grep -q -- "--version" || fail "$gz does not tell of --version"
    echo "$text" | tail -1 | grep -q "$page" -i || fail "$gz: its footer does not name it"
    echo "$text" | grep -q "jeuvie $version" || fail "$gz does not show version $version"
}
for page in $pages; do
    check_man_page "$page" "" NAME
    check_man_page "$page" fr NOM
done
# man finds the French page under a French language, the English one otherwise.
# man-db reads LANGUAGE under any locale but C and POSIX, C.UTF-8 included.
for choice in fr:share/man/fr/man6 en:share/man/man6 :share/man/man6; do
    found=$(env -u LC_ALL -u LC_MESSAGES MANPATH="$usr/share/man" LANG=C.UTF-8 LANGUAGE=${choice%%:*} \
        man -w jeuvie 2>&1)
    [ "$found" = "$usr/${choice#*:}/jeuvie.6.gz" ] ||
        fail "man -w jeuvie with LANGUAGE=${choice%%:*} finds '$found', want ${choice#*:}"
done
found=$(MANPATH="$usr/share/man" LC_ALL=C LANGUAGE=fr man -w jeuvie 2>&1)
[ "$found" = "$usr/share/man/man6/jeuvie.6.gz" ] || fail "man -w jeuvie under C finds '$found'"
for changelog in "$usr"/share/doc/*/changelog.gz; do
    gzip -t "$changelog" || fail "$changelog is not gzip"
done

# --- icons: PNGs of their sizes (the IHDR's width and height, bytes 16-23) ----------------------------
for size in $sizes; do
    icon="$usr/share/icons/hicolor/${size}x${size}/apps/jeuvie.png"
    [ -f "$icon" ] || continue
    [ "$(od -An -c -N4 -j1 "$icon" | tr -d ' ')" = "PNG\r" ] || fail "$icon is not a PNG"
    set -- $(od -An -tu1 -N8 -j16 "$icon")
    width=$(($1 << 24 | $2 << 16 | $3 << 8 | $4)) height=$(($5 << 24 | $6 << 16 | $7 << 8 | $8))
    [ "${width}x${height}" = "${size}x${size}" ] || fail "icon of ${size}x${size} is ${width}x${height}"
done

# --- the game's documentation: every relative link of its pages finds its file ----------------------
for page in $(find "$usr/share/doc/jeuvie" -name '*.md'); do
    for link in $(grep -oE '\]\([^) ]+\)' "$page" | sed -E 's/^\]\(//; s/\)$//; s/#.*//'); do
        case $link in '' | http://* | https://* | mailto:*) continue ;; esac
        [ -e "$(dirname "$page")/$link" ] || fail "${page#"$usr"/} links $link, which is not installed"
    done
done

grep -q "MIT License" "$usr/share/doc/jeuvie/LICENSE" || fail "LICENSE is not the MIT licence"
grep -q "the jeuvie authors" "$usr/share/doc/jeuvie/LICENSE" || fail "LICENSE names no jeuvie authors"
tree_end
