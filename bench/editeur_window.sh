#!/usr/bin/env bash
# editeur_window: what the pattern editor costs in a real window on a private
# Xvfb server of 1600 x 1200 (scaled x 2), started as a desktop launcher
# starts a program (a session of its own, no terminal, standard input
# /dev/null). Figures:
#   - a click to its cell on the screen: bench/editeur_fenetre sends a press
#     and a release through XTEST on an empty cell's centre and reads the
#     screen back until the right point of the cell's circle is white; the
#     median and the worst of CLICKS clicks, half a second apart (so that
#     each finds the editor's loop in its idle pace, its slowest), the
#     pointer landing 100 ms before the press as a hand's does, and the same
#     with the press at once on the landing (the pointer's move then takes
#     the frame, and a press must not wait for the next one): each beside
#     bench/window_peer's ("press": the least SDL2 program that answers a
#     press, a white block sent alone) measured the same way in the same run;
#   - a drag: pressed on an empty cell of row 12 and moved a cell to the
#     right 28 times, a move every 8 ms as a mouse of 125 Hz reports: the
#     median and the worst from a move to its cell on the screen, which
#     keeps the frame's pace (shown by the next frame, never later);
#   - a run at the top speed ("maximale" clicked, Enter): the generations the
#     status line counts between two captures of the window SECONDS apart
#     (read back by tests' editeur_lecture), per second; the CPU meanwhile;
#   - idle with the grid drawn: utime + stime (/proc/PID/stat) over SECONDS
#     as % of one core, and the same from the threads' nanoseconds.
# The run's start is the rule's spaceship (data/motifs/vaisseau.rle): it
# crosses the grid and ends as a period 2 that never empties it.
# A bench reports: it fails only when it cannot measure.
# Usage: bench/editeur_window.sh <build-dir> [seconds] [clicks] (20 and 20 unless told).
set -u
usage="usage: editeur_window.sh <build-dir> [seconds] [clicks]"
build_dir=$(realpath "${1:?$usage}")
seconds=${2:-20}
clicks=${3:-20}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../tests/system/lib/xvfb.sh"
source "$here/../tests/system/lib/editeur.sh"
source "$here/lib/figures.sh"

skip() {
    echo "editeur_window: not measured: $*"
    exit 0
}

editeur=$build_dir/apps/jeuvie-editeur/jeuvie-editeur
fenetre=$build_dir/bench/editeur_fenetre
lecture=$build_dir/tests/editeur_lecture
peer=$build_dir/bench/window_peer
vaisseau=$(realpath "$here/../data/motifs/vaisseau.rle")
if tool=$(xvfb_missing Xvfb xdotool setsid awk sort); then
    skip "$tool is not installed (apt-get install xvfb xdotool)"
fi
[ -x "$editeur" ] || skip "no editor at $editeur (make build)"
xvfb_has_window "$editeur" || skip "$editeur was built without its window (apt-get install libsdl2-dev)"
[ -x "$fenetre" ] || skip "no $fenetre (apt-get install libx11-dev libxext-dev, then configure again)"
[ -x "$lecture" ] || skip "no $lecture (built with the tests)"

xvfb_begin
xvfb_start "$xvfb_work" 1600x1200x24 -br || { echo "editeur_window: Xvfb did not start"; exit 1; }
output=$xvfb_work/output

fail() {
    echo "editeur_window: $*"
    [ -s "$output" ] && { echo "the editor said:"; cat "$output"; }
    exit 1
}

# start [FILE]: the editor, its window waited for; X and Y its place on the root.
start() {
    (cd "$xvfb_work" && exec setsid env -u JEUVIE_VIDEO -u JEUVIE_CONSOLE -u JEUVIE_RECORD \
        "$editeur" "$@" </dev/null >>"$output" 2>&1) &
    xvfb_program=$!
    xvfb_window "$editeur_titre" || fail "no editor window of 640 x 480 or more"
    [ "$(cat "/proc/$xvfb_program/comm" 2>/dev/null)" = "jeuvie-editeur" ] ||
        fail "process $xvfb_program is not the editor"
}
root_x() { echo $((X + left + $1 * scale + scale / 2)); }
root_y() { echo $((Y + top + $1 * scale + scale / 2)); }

# capture NAME: the window's picture now in $xvfb_work/NAME.rgb; prints its time in ms.
capture() { "$fenetre" capture $((X + left)) $((Y + top)) "$scale" "$xvfb_work/$1.rgb"; }
generation() { "$lecture" texte "$xvfb_work/$1.rgb" 8 382 30 | sed -n 's/^Génération \([0-9]*\) .*/\1/p'; }
# until_drawn NAME: captures until the status line reads a generation.
until_drawn() {
    local end=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$end" ]; do
        capture "$1" >/dev/null && [ -n "$(generation "$1")" ] && return 0
    done
    return 1
}


echo "editeur_window: Xvfb 1600x1200, idle over $seconds s, $clicks clicks, a run over $seconds s (about $((2 * seconds + clicks + 10)) s)"

# --- idle, then clicks ---------------------------------------------------------------
start
xdotool mousemove "$(root_x 600)" "$(root_y 440)"
until_drawn 00-start || fail "the editor's status never showed"
sleep 2  # past its start
mark
sleep "$seconds"
read -r idle idle_ns < <(since_mark)

: >"$xvfb_work/clicks"
for i in $(seq 0 $((clicks - 1))); do
    cell=$((2 * 39 + 2 + 2 * i))  # empty cells of rows 2 and 3, apart
    cx=$((4 + 12 * (cell % 39) + 6))
    cy=$((24 + 12 * (cell / 39) + 6))
    sleep 0.4
    "$fenetre" clic "$(root_x $cx)" "$(root_y $cy)" "$(root_x $((cx + 4)))" "$(root_y $cy)" ffffff 100 \
        >>"$xvfb_work/clicks" || fail "click $i on cell $cell: its circle never showed"
    cell=$((cell + 4 * 39))  # rows 6 and 7
    cx=$((4 + 12 * (cell % 39) + 6))
    cy=$((24 + 12 * (cell / 39) + 6))
    sleep 0.5
    "$fenetre" clic "$(root_x $cx)" "$(root_y $cy)" "$(root_x $((cx + 4)))" "$(root_y $cy)" ffffff 0 \
        >>"$xvfb_work/landing" || fail "click $i on cell $cell: its circle never showed"
done
click_median=$(awk '{ print $1 }' "$xvfb_work/clicks" | median)
click_worst=$(awk '$1 > m { m = $1 } END { print m }' "$xvfb_work/clicks")
landing_median=$(awk '{ print $1 }' "$xvfb_work/landing" | median)
click_resolution=$(cat "$xvfb_work/clicks" "$xvfb_work/landing" | awk '$2 > m { m = $2 } END { print m }')

sleep 0.5
"$fenetre" trait "$(root_x 34)" "$(root_y 174)" $((12 * scale)) 28 $((4 * scale)) ffffff 8 \
    >"$xvfb_work/drag" || fail "the drag's cells never showed"
drag_median=$(tail -n +2 "$xvfb_work/drag" | median)
drag_worst=$(tail -n +2 "$xvfb_work/drag" | awk '$1 > m { m = $1 } END { print m }')
xvfb_stop_program

# --- the peer's clicks, the same way ------------------------------------------------
# Its block lights the pressed pixel itself; a few pixels apart on row 100.
peer_median=- peer_worst=- peer_landing=-
if [ -x "$peer" ]; then
    (cd "$xvfb_work" && exec setsid "$peer" press </dev/null >>"$output" 2>&1) &
    xvfb_program=$!
    xvfb_window "window peer" || fail "no peer window of 640 x 480 or more"
    peer_x() { echo $((X + left + $1 * scale)); }
    peer_y=$((Y + top + 100 * scale))
    : >"$xvfb_work/peer_clicks"
    : >"$xvfb_work/peer_landing"
    for i in $(seq 0 $((clicks - 1))); do
        px=$((20 + 30 * i % 600))
        sleep 0.4
        "$fenetre" clic "$(peer_x $px)" "$peer_y" "$(peer_x $px)" "$peer_y" ffffff 100 \
            >>"$xvfb_work/peer_clicks" || fail "the peer's click $i never showed"
        sleep 0.5
        "$fenetre" clic "$(peer_x $px)" $((peer_y + 20 * scale)) "$(peer_x $px)" $((peer_y + 20 * scale)) ffffff 0 \
            >>"$xvfb_work/peer_landing" || fail "the peer's click $i as it landed never showed"
    done
    peer_median=$(awk '{ print $1 }' "$xvfb_work/peer_clicks" | median)
    peer_worst=$(awk '$1 > m { m = $1 } END { print m }' "$xvfb_work/peer_clicks")
    peer_landing=$(awk '{ print $1 }' "$xvfb_work/peer_landing" | median)
    xvfb_stop_program
fi

# --- a run at the top speed ------------------------------------------------------------
start "$vaisseau"
until_drawn 10-opened || fail "the editor's status never showed with the spaceship"
xdotool mousemove "$(root_x 493)" "$(root_y 92)" click 1  # "maximale"
xdotool mousemove "$(root_x 600)" "$(root_y 440)"
sleep 0.5
xdotool key Return
sleep 1  # past the run's start
t1=$(capture 11-run) || fail "no capture"
g1=$(generation 11-run)
mark
sleep "$seconds"
t2=$(capture 12-run) || fail "no capture"
read -r run_cpu run_cpu_ns < <(since_mark)
g2=$(generation 12-run)
[ -n "$g1" ] && [ -n "$g2" ] || fail "the status line did not read as a generation during the run"
[ "$g2" -gt "$g1" ] || fail "the run did not advance: generation $g1, then $g2"
rate=$(awk -v a="$g1" -v b="$g2" -v t1="$t1" -v t2="$t2" 'BEGIN { printf "%.1f", (b - a) * 1000 / (t2 - t1) }')
xvfb_stop_program

at_least() {
    awk -v v="$1" -v limit="$2" 'BEGIN { print (v + 0 >= limit + 0) ? "PASS" : "FAIL" }'
}
echo
figure_header
figure "a click to its cell, window x 2 (median)" "$click_median ms" "$peer_median ms" "<= 4 ms" "$(at_most "$click_median" 4)"
figure "a click to its cell, window x 2 (worst)" "$click_worst ms" "$peer_worst ms" "<= 16 ms" "$(at_most "$click_worst" 16)"
figure "the same, pressed as the pointer lands" "$landing_median ms" "$peer_landing ms" "<= 4 ms" "$(at_most "$landing_median" 4)"
figure "a drag, a move to its cell (median)" "$drag_median ms" "-" "<= 16 ms" "$(at_most "$drag_median" 16)"
figure "a drag, a move to its cell (worst)" "$drag_worst ms" "-" "<= 20 ms" "$(at_most "$drag_worst" 20)"
figure "a run at the top speed in the window" "$rate gen/s" "-" ">= 200 gen/s" "$(at_least "$rate" 200)"
figure "idle, the grid drawn, window x 2" "$idle %" "-" "<= 1 % of a core" "$(at_most "$idle" 1)"
echo
echo "clicks: $clicks, each read back within $click_resolution ms at worst; the press goes through XTEST"
echo "run: generation $g1 to $g2 over $(awk -v a="$t1" -v b="$t2" 'BEGIN { printf "%.2f", (b - a) / 1000 }') s;" \
    "CPU $run_cpu % of a core ($run_cpu_ns % from schedstat)"
echo "idle: $idle_ns % of a core from the threads' nanoseconds (schedstat); ticks of $((1000 / $(getconf CLK_TCK))) ms," \
    "resolution $(percent_of_core 1 "$seconds") %"
