#!/usr/bin/env bash
# window_game: the share of one core the game takes while it plays in a real
# window (Xvfb) at its real speed: a blinker loaded from a file, 21 pictures
# of 2.2 s each, typed in at the window console's menu; the time counted is
# the game's 46 s (scaled with the delay scale), from the file name's Enter
# (the window's own scale factor is xvfb.sh's, hence delay_scale).
# Usage: bench/window_game.sh <build-dir> [delay scale, 1]. Needs Xvfb and
# xdotool.
set -u
build_dir=$(realpath "${1:?usage: window_game.sh <build-dir> [scale]}")
delay_scale=${2:-1}
source "$(dirname "$0")/../tests/system/lib/xvfb.sh"
if tool=$(xvfb_missing Xvfb xdotool setsid); then
    echo "window_game: $tool is not installed" >&2
    exit 1
fi
xvfb_begin
xvfb_start "$xvfb_work" 1024x768x24 || { echo "window_game: Xvfb did not start" >&2; exit 1; }
printf '564 565 566 ' > "$xvfb_work/blinker.txt"
(cd "$xvfb_work" && unset JEUVIE_CONSOLE JEUVIE_VIDEO &&
    JEUVIE_DELAY_SCALE=$delay_scale exec setsid "$build_dir/jeuvie" </dev/null >/dev/null 2>&1) &
xvfb_program=$!
xvfb_window || { echo "window_game: no window" >&2; exit 1; }
keys() {
    xdotool type --delay 30 --window "$window" "$1"
    xdotool key --window "$window" Return
}
sleep 1
keys 1
sleep 0.5
ticks() { awk '{ print $14 + $15 }' "/proc/$xvfb_program/stat"; }
xdotool type --delay 30 --window "$window" blinker.txt
before=$(ticks)
xdotool key --window "$window" Return
seconds=$(awk -v s="$delay_scale" 'BEGIN { print 21 * 2.2 * s }')
sleep "$seconds"
after=$(ticks)
keys 9 2>/dev/null  # the window may be gone before xdotool is done
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "a game in the window: %.2f %% of a core (%d ticks in %.1f s)\n", 100 * t / hz / s, t, s }'
