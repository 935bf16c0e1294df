#!/usr/bin/env bash
# sdl_mouse_test: runs tests/sdl_mouse_test in a real window on a private
# Xvfb server. Usage: sdl_mouse_test.sh <path-of-jeuvie> <build-dir>.
# Exit 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing.
set -u

build_dir=${2:?usage: sdl_mouse_test.sh <path-of-jeuvie> <build-dir>}
binary="$build_dir/tests/sdl_mouse_test"

for tool in Xvfb xdotool import; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
if [ ! -x "$binary" ]; then
    echo "missing test program: $binary"
    exit 1
fi

# A display number nobody uses: no lock file and no socket.
display=
for n in $(seq 91 199); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        display=$n
        break
    fi
done
if [ -z "$display" ]; then
    echo "no free X display number"
    exit 1
fi

runtime_dir=$(mktemp -d)
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$runtime_dir"' EXIT

ready=0
for _ in $(seq 1 100); do
    if DISPLAY=":$display" xdotool getdisplaygeometry >/dev/null 2>&1; then
        ready=1
        break
    fi
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then break; fi
    sleep 0.1
done
if [ "$ready" != 1 ]; then
    echo "Xvfb :$display did not start"
    exit 1
fi

# In a sanitizer build: the X, D-Bus and GL libraries keep memory until exit
# in modules they unload, which LeakSanitizer cannot name or suppress. Our
# own code is leak-checked by the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

XDG_RUNTIME_DIR="$runtime_dir" DISPLAY=":$display" JEUVIE_VIDEO=sdl JEUVIE_DELAY_SCALE=0 \
    GTEST_FILTER="${JEUVIE_SDL_TEST_FILTER:-*}" "$binary"
