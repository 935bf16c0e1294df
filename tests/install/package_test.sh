#!/usr/bin/env bash
# package_test: the Debian packages, in three steps (CTest runs each as a
# test of its own):
#   build    cpack -G DEB into <build-dir>/package-test: jeuvie and libjeuvie-dev
#   lintian  lintian finds no error in either; the control fields hold what
#            Debian wants (dependencies from dpkg-shlibdeps, a section, an
#            extended description); the documentation is in each package
#   dpkg     dpkg -i of both, then the installed jeuvie answers --version and
#            plays a scripted game to its end; both removed again unless they
#            were installed before. It changes the system, so it runs only as
#            root and where asked: in CI (CI=true) or with JEUVIE_TEST_DPKG=1.
# Usage: package_test.sh <step> <cpack> <build-dir> <version>
# Exit 77 (skipped) when a tool is missing, or for dpkg when it may not run.
set -u
step=${1:?usage: package_test.sh <step> <cpack> <build-dir> <version>}
cpack=${2:?usage: package_test.sh <step> <cpack> <build-dir> <version>}
build_dir=${3:?usage: package_test.sh <step> <cpack> <build-dir> <version>}
version=${4:?usage: package_test.sh <step> <cpack> <build-dir> <version>}

source "$(dirname "${BASH_SOURCE[0]}")/lib/tree.sh"
out="$build_dir/package-test"

tree_skip_without dpkg-deb dpkg-shlibdeps
game="$out/jeuvie_${version}_$(dpkg --print-architecture).deb"
dev="$out/libjeuvie-dev_${version}_$(dpkg --print-architecture).deb"
if [ "$step" != build ] && { [ ! -f "$game" ] || [ ! -f "$dev" ]; }; then
    echo "the packages were not built: $game $dev"
    exit 1
fi

build() {
    rm -rf "$out"
    mkdir -p "$out"
    if ! (cd "$build_dir" && "$cpack" -G DEB -B "$out" >"$out/cpack.log" 2>&1); then
        cat "$out/cpack.log"
        fail "cpack -G DEB failed"
    fi
    [ -f "$game" ] || fail "no $game"
    [ -f "$dev" ] || fail "no $dev"
}

field() { dpkg-deb -f "$1" "$2"; }

check_lintian() {
    tree_skip_without lintian
    local deb report status
    for deb in "$game" "$dev"; do
        # Its status too: a package lintian could not open shows no "E:" line.
        report=$(lintian --tag-display-limit 0 "$deb" 2>&1)
        status=$?
        report=$(grep -v "running with root privileges" <<<"$report")
        [ -z "$report" ] || echo "$report"
        ! echo "$report" | grep -q "^E: " || fail "lintian finds errors in $(basename "$deb")"
        [ "$status" = 0 ] || fail "lintian ended with status $status on $(basename "$deb")"
        [ -n "$(field "$deb" Section)" ] || fail "$(basename "$deb") has no section"
        [ "$(field "$deb" Description | wc -l)" -ge 3 ] || fail "$(basename "$deb"): no extended description"
    done
    field "$game" Depends | grep -q "libsdl2-2.0-0" || field "$game" Depends | grep -q "libpng16" ||
        fail "jeuvie's dependencies were not computed: $(field "$game" Depends)"
    field "$dev" Depends | grep -q "libpng-dev" || fail "libjeuvie-dev does not depend on libpng-dev"
    # The window loads SDL2 itself, out of dpkg-shlibdeps' sight: named by hand.
    if grep -qF 'libSDL2-2.0.so.0' "$build_dir/jeuvie"; then
        field "$game" Depends | grep -q "libsdl2-2.0-0" ||
            fail "jeuvie has a window but does not depend on libsdl2-2.0-0: $(field "$game" Depends)"
    fi
    ! field "$dev" Depends | grep -q "libsdl2-dev" ||
        fail "libjeuvie-dev asks for libsdl2-dev, which no program built on it links"
    local files_game files_dev
    files_game=$(dpkg-deb -c "$game")
    files_dev=$(dpkg-deb -c "$dev")
    grep -q "./usr/bin/jeuvie$" <<<"$files_game" || fail "jeuvie does not hold usr/bin/jeuvie"
    grep -q "./usr/bin/jeuvie-recensement$" <<<"$files_game" ||
        fail "jeuvie does not hold usr/bin/jeuvie-recensement"
    grep -q "./usr/share/man/man1/jeuvie-recensement.1.gz$" <<<"$files_game" ||
        fail "jeuvie does not hold the man page jeuvie-recensement(1)"
    grep -q "./usr/bin/jeuvie-recherche$" <<<"$files_game" ||
        fail "jeuvie does not hold usr/bin/jeuvie-recherche"
    grep -q "./usr/share/man/man1/jeuvie-recherche.1.gz$" <<<"$files_game" ||
        fail "jeuvie does not hold the man page jeuvie-recherche(1)"
    grep -q "./usr/bin/jeuvie-editeur$" <<<"$files_game" || fail "jeuvie does not hold usr/bin/jeuvie-editeur"
    grep -q "./usr/share/man/man6/jeuvie-editeur.6.gz$" <<<"$files_game" ||
        fail "jeuvie does not hold the man page jeuvie-editeur(6)"
    local language
    for language in "" fr/; do
        grep -q "./usr/share/man/${language}man6/jeuvie.6.gz$" <<<"$files_game" ||
            fail "jeuvie does not hold the man page ${language}jeuvie(6)"
        grep -q "./usr/share/man/${language}man1/jeuvie-motif.1.gz$" <<<"$files_game" ||
            fail "jeuvie does not hold the man page ${language}jeuvie-motif(1)"
    done
    grep -q "./usr/share/applications/jeuvie-editeur.desktop$" <<<"$files_game" ||
        fail "jeuvie does not hold the editor's desktop entry"
    grep -q "./usr/share/doc/jeuvie/copyright$" <<<"$files_game" || fail "jeuvie holds no copyright"
    grep -q "./usr/share/jeuvie/motifs/vaisseau.rle$" <<<"$files_game" || fail "jeuvie holds no catalogue"
    grep -q "./usr/share/locale/en/LC_MESSAGES/jeuvie.mo$" <<<"$files_game" ||
        fail "jeuvie holds no English catalogue"
    grep -q "/libjeuvie_perso.a$" <<<"$files_dev" || fail "libjeuvie-dev holds no libjeuvie_perso.a"
    grep -q "./usr/include/jeuvie/perso/gui_v2.h$" <<<"$files_dev" || fail "libjeuvie-dev holds no gui_v2.h"
    local doc_dev
    for doc_dev in toolkit.md toolkit/text.png examples/CMakeLists.txt examples/exemple.h examples/compteur.cpp \
            examples/dialogue.cpp examples/formulaire.cpp examples/liste.cpp examples/deplacer.cpp; do
        grep -q "./usr/share/doc/libjeuvie-dev/$doc_dev$" <<<"$files_dev" ||
            fail "libjeuvie-dev does not hold the guide's $doc_dev"
    done
}

check_dpkg() {
    if [ "$(id -u)" != 0 ]; then
        echo "skipped: dpkg -i needs root"
        exit 77
    fi
    if [ "${CI:-}" != true ] && [ "${JEUVIE_TEST_DPKG:-}" != 1 ]; then
        echo "skipped: installs into the system, only in CI (CI=true) or with JEUVIE_TEST_DPKG=1"
        exit 77
    fi
    tree_skip_without dpkg dpkg-query

    before=$(dpkg-query -W -f '${Package} ' jeuvie libjeuvie-dev 2>/dev/null)
    trap 'remove_unless_before' EXIT
    if ! dpkg -i "$game" "$dev" >"$tree_work/dpkg.log" 2>&1; then
        cat "$tree_work/dpkg.log"
        fail "dpkg -i failed"
        return
    fi
    answer=$(/usr/bin/jeuvie --version </dev/null) || fail "the installed jeuvie --version failed"
    [ "$(echo "$answer" | head -1)" = "jeuvie $version" ] || fail "the installed jeuvie says '$answer'"
    (cd "$tree_work" && printf '0\nn\n9\n' | JEUVIE_VIDEO=none JEUVIE_DELAY_SCALE=0 /usr/bin/jeuvie \
        >"$tree_work/game.out" 2>&1)
    status=$?
    [ "$status" = 0 ] || fail "the installed jeuvie ended a scripted game with status $status"
    [ "$(grep -c "Votre choix : " "$tree_work/game.out")" -ge 2 ] ||
        fail "the installed jeuvie did not come back to its menu: $(head -c 400 "$tree_work/game.out")"
    man -w jeuvie >/dev/null 2>&1 || fail "man finds no page jeuvie once installed"
    (cd "$tree_work" && printf '1\nperiode22.rle\n9\n' | JEUVIE_VIDEO=none JEUVIE_DELAY_SCALE=0 \
        /usr/bin/jeuvie >"$tree_work/motif.out" 2>&1) || fail "the installed jeuvie did not play periode22.rle"
    ! grep -q "Fichier non valide" "$tree_work/motif.out" || fail "the installed jeuvie finds no catalogue"
    remove_unless_before
}

remove_unless_before() {
    trap - EXIT
    rm -rf "$tree_work"
    local package
    for package in jeuvie libjeuvie-dev; do
        case " $before " in *" $package "*) continue ;; esac
        dpkg -r "$package" >/dev/null 2>&1
    done
}

tree_begin
case "$step" in
    build) build ;;
    lintian) check_lintian ;;
    dpkg) check_dpkg ;;
    *) echo "unknown step $step"; exit 2 ;;
esac
tree_end
