#!/usr/bin/env bash
# sdl_mouse_test: runs tests/sdl_mouse_test in a real window on a private
# Xvfb server. Usage: sdl_mouse_test.sh <path-of-jeuvie> <build-dir>.
# Exit 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing,
# or when the build has no window backend.
set -u

build_dir=${2:?usage: sdl_mouse_test.sh <path-of-jeuvie> <build-dir>}
binary="$build_dir/tests/sdl_mouse_test"

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
xvfb_skip_without Xvfb xdotool import
if [ ! -x "$binary" ]; then
    echo "missing test program: $binary"
    exit 1
fi
xvfb_skip_without_window "$binary"

xvfb_begin
xvfb_start "$xvfb_work" 1920x1080x24 || { echo "Xvfb did not start"; exit 1; }
mkdir -p "$xvfb_work/runtime"

# In a sanitizer build: the X, D-Bus and GL libraries keep memory until exit
# in modules they unload, which LeakSanitizer cannot name or suppress. Our
# own code is leak-checked by the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The console stays standard input and output: these tests open and close the
# window around each graphics session, as the stdio console does.
XDG_RUNTIME_DIR="$xvfb_work/runtime" JEUVIE_VIDEO=sdl JEUVIE_CONSOLE=stdio JEUVIE_DELAY_SCALE=0 \
    GTEST_FILTER="${JEUVIE_SDL_TEST_FILTER:-*}" "$binary"
