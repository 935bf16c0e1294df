#!/usr/bin/env bash
# sdl_loading_test: SDL2 is loaded only for a window. No built program links
# it (ldd of jeuvie, jeuvie-motif and jeuvie-galerie); the game at its menu
# without a display has no SDL in its memory map; the game in a window on a
# private Xvfb server has SDL mapped, and no 3D stack (Mesa's GL, its
# drivers, LLVM).
# Usage: sdl_loading_test.sh <path-of-jeuvie> <build-dir>.
# Exit 77 (skipped) when ldd is missing or the game was built without its
# window; the window's part is left out, and said so, without Xvfb or xdotool.
set -u

jeuvie=$(realpath "${1:?usage: sdl_loading_test.sh <path-of-jeuvie> <build-dir>}")
build_dir=$(realpath "${2:?usage: sdl_loading_test.sh <path-of-jeuvie> <build-dir>}")

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
xvfb_skip_without ldd mkfifo setsid
xvfb_skip_without_window "$jeuvie"
status=0
fail() { echo "FAIL: $*"; status=1; }

# --- no program links SDL2 ---------------------------------------------------------------
for program in "$jeuvie" "$build_dir/apps/jeuvie-motif/jeuvie-motif" \
    "$build_dir/apps/jeuvie-galerie/jeuvie-galerie"; do
    [ -x "$program" ] || { echo "$(basename "$program"): not built"; continue; }
    libraries=$(ldd "$program") || { fail "ldd $program failed"; continue; }
    if grep -qi 'libSDL2' <<<"$libraries"; then
        fail "$(basename "$program") links SDL2: $(grep -i libSDL2 <<<"$libraries")"
    else
        echo "$(basename "$program"): no SDL2 among its libraries"
    fi
done

xvfb_begin
work=$xvfb_work

# The game's memory map once it waits at its menu, in $map; false when it
# did not get there in 10 s. Its standard input is a pipe held open.
menu_map() {
    local dir=$1
    shift
    mkdir -p "$dir"
    mkfifo "$dir/input"
    (cd "$dir" && exec "$@" <"$dir/input" >"$dir/output" 2>&1) &
    xvfb_program=$!
    exec 7>"$dir/input"
    for _ in $(seq 1 100); do
        grep -q "Votre choix" "$dir/output" 2>/dev/null && break
        sleep 0.1
    done
    map=$(cat "/proc/$xvfb_program/maps" 2>/dev/null)
    echo 9 >&7
    exec 7>&-
    wait "$xvfb_program"
    xvfb_program=
    grep -q "Votre choix" "$dir/output"
}

# --- without a display: nothing of SDL ------------------------------------------------------
if ! menu_map "$work/headless" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    -u JEUVIE_VIDEO -u JEUVIE_CONSOLE "$jeuvie"; then
    fail "headless: the game did not reach its menu: $(head -c 300 "$work/headless/output")"
elif grep -qi 'sdl' <<<"$map"; then
    fail "headless: SDL is mapped: $(grep -i sdl <<<"$map" | head -3)"
else
    echo "headless: no SDL in the game's memory"
fi

# --- in a window: SDL, and no 3D stack ----------------------------------------------------
if tool=$(xvfb_missing Xvfb xdotool); then
    echo "window: $tool is not installed, not checked"
    exit "$status"
fi
xvfb_start "$work" 1600x1200x24 || { echo "FAIL: Xvfb did not start"; exit 1; }
(cd "$work" && unset JEUVIE_CONSOLE JEUVIE_VIDEO &&
    exec setsid "$jeuvie" </dev/null >"$work/window.out" 2>&1) &
xvfb_program=$!
if ! xvfb_window; then
    fail "window: the game opened no window: $(head -c 300 "$work/window.out")"
else
    sleep 0.5  # at its menu, the picture shown
    map=$(cat "/proc/$xvfb_program/maps")
    grep -q 'libSDL2-2.0.so.0' <<<"$map" || fail "window: SDL is not mapped"
    stack=$(grep -Ei 'libLLVM|_dri\.so|libGLX_mesa|libgallium|libEGL_mesa' <<<"$map" | awk '{ print $6 }' | sort -u)
    [ -z "$stack" ] || fail "window: a 3D stack is loaded: $stack"
    [ "$status" = 0 ] && echo "window: SDL mapped, no 3D stack"
fi
exit "$status"
