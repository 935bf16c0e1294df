#!/usr/bin/env bash
# sdl_defaillant_test: the game, the editor and the gallery on a libSDL2 that
# breaks its contract (tests/support/sdl_defaillant.cpp, found under SDL's
# own name through LD_LIBRARY_PATH): one whose video fails with SDL_GetError
# answering NULL, and one with only SDL's dummy driver. None crashes, with
# JEUVIE_VIDEO unset or set to sdl; unset, none speaks of the window; asked
# for, "Fenetre impossible : " is said once, with a reason after the display's
# name. The game is started with the window console (its monitor is tried
# before initgraph, then again by initgraph) and plays choice 0.
# Usage: sdl_defaillant_test.sh <path-of-jeuvie> <build-dir>.
# Exit 77 (skipped) when the programs were built without their window.
set -u

jeuvie=$(realpath "${1:?usage: sdl_defaillant_test.sh <path-of-jeuvie> <build-dir>}")
build_dir=$(realpath "${2:?usage: sdl_defaillant_test.sh <path-of-jeuvie> <build-dir>}")
fake=$build_dir/tests/sdl_defaillant
editeur=$build_dir/apps/jeuvie-editeur/jeuvie-editeur
galerie=$build_dir/apps/jeuvie-galerie/jeuvie-galerie

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
xvfb_skip_without_window "$jeuvie"
[ -e "$fake/libSDL2-2.0.so.0" ] || { echo "FAIL: $fake/libSDL2-2.0.so.0 was not built"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

# PROGRAM MODE VIDEO: run with the broken library; checks its end and its words.
check() {
    local program=$1 mode=$2 video=$3 name said lines
    name="$(basename "$program") $mode JEUVIE_VIDEO=${video:-}"
    printf '0\n' | (cd "$work" && env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        LD_LIBRARY_PATH="$fake" JEUVIE_SDL_DEFAILLANT="$mode" DISPLAY=:4321 \
        JEUVIE_CONSOLE=window ${video:+JEUVIE_VIDEO=$video} \
        JEUVIE_DELAY_SCALE=0 timeout 20 "$program" >"$work/out" 2>"$work/err")
    said=$?
    [ "$said" -lt 124 ] || fail "$name: ended with status $said: $(head -c 300 "$work/err")"
    lines=$(grep -c '^Fenetre impossible : ' "$work/err")
    if [ -z "$video" ]; then
        [ "$lines" -eq 0 ] || fail "$name: the automatic choice spoke of the window: $(cat "$work/err")"
    elif [ "$lines" -ne 1 ]; then
        fail "$name: said $lines times why the window did not open: $(cat "$work/err")"
    elif ! grep -qE '^Fenetre impossible : DISPLAY=:4321 : [^ ].*[^ ]$' "$work/err"; then
        fail "$name: no reason: $(grep '^Fenetre impossible' "$work/err")"
    fi
}

for mode in sans_raison factice; do
    for video in "" sdl; do
        check "$jeuvie" "$mode" "$video"
        for program in "$editeur" "$galerie"; do
            if [ -x "$program" ]; then check "$program" "$mode" "$video"; fi
        done
    done
done
[ "$status" -ne 0 ] || echo "ok"
exit "$status"
