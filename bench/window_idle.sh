#!/usr/bin/env bash
# window_idle: the share of one core the game takes while it waits at its
# menu in a real window (Xvfb), the cursor blinking. Goal: at most 1 %.
# Usage: bench/window_idle.sh <build-dir> [seconds]. Needs Xvfb and xdotool.
set -u
build_dir=$(realpath "${1:?usage: window_idle.sh <build-dir> [seconds]}")
seconds=${2:-10}
source "$(dirname "$0")/../tests/system/lib/xvfb.sh"
if tool=$(xvfb_missing Xvfb xdotool setsid); then
    echo "window_idle: $tool is not installed" >&2
    exit 1
fi
xvfb_begin
xvfb_start "$xvfb_work" 1024x768x24 || { echo "window_idle: Xvfb did not start" >&2; exit 1; }
(cd "$xvfb_work" && unset JEUVIE_CONSOLE JEUVIE_VIDEO && exec setsid "$build_dir/jeuvie" </dev/null >/dev/null 2>&1) &
xvfb_program=$!
xvfb_window || { echo "window_idle: no window" >&2; exit 1; }
sleep 1
ticks() { awk '{ print $14 + $15 }' "/proc/$xvfb_program/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "idle at the menu in the window: %.2f %% of a core (%d ticks in %d s)\n", 100 * t / hz / s, t, s }'
