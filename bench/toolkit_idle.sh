#!/usr/bin/env bash
# toolkit_idle: what a program on the toolkit costs while nobody moves: the
# guide's first example (examples/compteur.cpp: a button polled in a loop
# that sleeps with delay between polls) in a real window on a private Xvfb
# server of 1600 x 1200 (so scaled x 2), started as a desktop launcher
# starts a program (a session of its own, no terminal, standard input
# /dev/null). Figure: utime + stime of every thread (/proc/PID/stat) over
# SECONDS at rest, as % of one core; the same from the threads' nanoseconds
# on a CPU (schedstat) below the table. A bench reports: it fails only when
# it cannot measure.
# Usage: bench/toolkit_idle.sh <build-dir> [seconds] (20 unless told; the
# CPU counts in ticks of 10 ms, so 20 s reads to 0.05 % of a core). Needs
# Xvfb and xdotool; without them, or without the window in the build, it
# says so and ends with status 0.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../tests/system/lib/xvfb.sh"
source "$here/lib/figures.sh"
build_dir=$(realpath "${1:?usage: toolkit_idle.sh <build-dir> [seconds]}")
seconds=${2:-20}

skip() {
    echo "toolkit_idle: not measured: $*"
    exit 0
}

compteur=$build_dir/examples/compteur
if tool=$(xvfb_missing Xvfb xdotool setsid awk); then
    skip "$tool is not installed (apt-get install xvfb xdotool)"
fi
[ -x "$compteur" ] || skip "no example at $compteur (make build)"
xvfb_has_window "$compteur" || skip "$compteur was built without its window (apt-get install libsdl2-dev, then configure again)"

xvfb_begin
xvfb_start "$xvfb_work" 1600x1200x24 -br || { echo "toolkit_idle: Xvfb did not start"; exit 1; }
output=$xvfb_work/output

(cd "$xvfb_work" && exec setsid env -u JEUVIE_CONSOLE -u JEUVIE_VIDEO -u JEUVIE_DELAY_SCALE \
    -u JEUVIE_SCRIPT "$compteur" </dev/null >>"$output" 2>&1) &
xvfb_program=$!
if ! xvfb_window "Compteur"; then
    echo "toolkit_idle: no window \"Compteur\" from $compteur"
    cat "$output"
    exit 1
fi
[ "$(cat "/proc/$xvfb_program/comm" 2>/dev/null)" = compteur ] ||
    { echo "toolkit_idle: process $xvfb_program is not the example"; exit 1; }

echo "toolkit_idle: Xvfb 1600x1200, examples/compteur idle over $seconds s"
sleep 2  # past its start
mark
sleep "$seconds"
read -r idle idle_ns < <(since_mark)
xvfb_stop_program

echo
figure_header
figure "toolkit example idle in a window (x 2)" "$idle %" "-" "<= 0.1 % of a core" "$(at_most "$idle" 0.1)"
echo
echo "idle: CPU over $seconds s, in ticks of $((1000 / $(getconf CLK_TCK))) ms: resolution $(percent_of_core 1 "$seconds") % of a core;" \
    "from the threads' nanoseconds (schedstat): $idle_ns %"
