#!/usr/bin/env bash
# window_idle: what the game costs in a real window, beside a peer measured
# in the same run: bench/window_peer, the least SDL2 program of the same kind
# (a 640 x 480 picture of 8-bit colours scaled x 2 through the window's own
# surface, only the blinking cursor's cell redrawn at the text screen, a new
# whole picture every 2.2 s in its "game" mode). Both run on a private Xvfb
# server of 1600 x 1200, so both are scaled x 2 (1280 x 960), each started
# as a desktop launcher starts the game (a session of its own, no terminal,
# standard input /dev/null), one after the other. Figures:
#   - resident memory (VmRSS) and threads at the idle menu, from /proc/PID/status;
#   - CPU at the idle menu, the cursor blinking: utime + stime of every
#     thread (/proc/PID/stat) over SECONDS, as % of one core; the same
#     from the threads' nanoseconds on a CPU (schedstat) below the table;
#   - CPU over a game at real speed: 0 and Enter typed into the window
#     (JEUVIE_CLOCK=1007, a game of 21 pictures, about 46 s), from the keys
#     to the end of its last picture's 2.2 s; the peer over 10 pictures;
#   - start to the first frame: bench/first_frame starts the program and
#     reads the window back until a pixel is not black, median of 5 starts
#     each; the resolution printed is the time between its last two readings.
# Each line gives the game's value, the peer's and the goal, and PASS or FAIL
# against the goal. A bench reports: it fails only when it cannot measure.
# Usage: bench/window_idle.sh <build-dir> [seconds], seconds of each idle
# measure (20 unless told; the CPU counts in ticks of 10 ms, so 20 s reads
# to 0.05 % of a core). Needs Xvfb and xdotool; without them, or without the
# window in the build, it says so and ends with status 0.
set -u
usage="usage: window_idle.sh <build-dir> [seconds]"
build_dir=$(realpath "${1:?$usage}")
seconds=${2:-20}
starts=5
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../tests/system/lib/xvfb.sh"
source "$here/lib/figures.sh"

skip() {
    echo "window_idle: not measured: $*"
    exit 0
}

jeuvie=$build_dir/jeuvie
peer=$build_dir/bench/window_peer
first_frame=$build_dir/bench/first_frame
if tool=$(xvfb_missing Xvfb xdotool setsid awk sed sort); then
    skip "$tool is not installed (apt-get install xvfb xdotool)"
fi
[ -x "$jeuvie" ] || skip "no game at $jeuvie (make build)"
xvfb_has_window "$jeuvie" || skip "$jeuvie was built without its window (apt-get install libsdl2-dev, then configure again)"
[ -x "$peer" ] || skip "no peer at $peer (built with the benchmarks when SDL2 is found)"
if [ ! -x "$first_frame" ]; then
    echo "window_idle: no $first_frame (apt-get install libx11-dev libxext-dev, then configure again): the first frame is not timed"
    first_frame=
fi

xvfb_begin
# -br: a black screen under the windows, as the first frame is told by its colour.
xvfb_start "$xvfb_work" 1600x1200x24 -br || { echo "window_idle: Xvfb did not start"; exit 1; }
output=$xvfb_work/output  # what the programs said, shown when one fails
game_env=(env -u JEUVIE_CONSOLE -u JEUVIE_VIDEO -u JEUVIE_DELAY_SCALE -u JEUVIE_RECORD
    JEUVIE_CLOCK=1007 "JEUVIE_TRACE=$xvfb_work/trace")

fail() {
    echo "window_idle: $*"
    [ -s "$output" ] && { echo "the programs said:"; cat "$output"; }
    exit 1
}

# start TITLE COMMAND...: the program, its window waited for. The chain of
# execs (subshell, setsid, env) keeps one process: checked by its name.
start() {
    local title=$1 name arg
    shift
    (cd "$xvfb_work" && exec setsid "$@" </dev/null >>"$output" 2>&1) &
    xvfb_program=$!
    xvfb_window "$title" || fail "no window \"$title\" of 640 x 480 or more from: $*"
    name=$(cat "/proc/$xvfb_program/comm" 2>/dev/null)
    for arg in "$@"; do
        [ "$(basename -- "$arg" | cut -c1-15)" = "$name" ] && return 0
    done
    fail "process $xvfb_program is ${name:-gone}, not the program started"
}


# idle: "ticks-% ns-% rss-kB threads" of $xvfb_program over $seconds at rest.
idle() {
    sleep 2  # past its start
    mark
    sleep "$seconds"
    echo "$(since_mark) $(status_field "$xvfb_program" VmRSS) $(status_field "$xvfb_program" Threads)"
}

# first_frames COMMAND...: "median-ms worst-resolution-ms median-mapped-ms" of $starts starts.
first_frames() {
    local i
    [ -n "$first_frame" ] || { echo "- - -"; return; }
    for i in $(seq 1 "$starts"); do
        (cd "$xvfb_work" && "$first_frame" "$@" </dev/null 2>>"$output") || fail "first_frame failed on: $*"
    done >"$xvfb_work/first"
    echo "$(awk '{ print $2 }' "$xvfb_work/first" | median)" \
        "$(awk '$3 > m { m = $3 } END { print m }' "$xvfb_work/first")" \
        "$(awk '{ print $1 }' "$xvfb_work/first" | median)"
}

pictures() { if [ -f "$xvfb_work/trace" ]; then wc -l <"$xvfb_work/trace"; else echo 0; fi; }

# game: "ticks-% ns-% seconds pictures" of a random game typed into the window.
game() {
    local shown
    mark
    xdotool type --delay 30 --window "$window" 0
    xdotool key --window "$window" Return
    for _ in $(seq 1 700); do
        [ "$(pictures)" -ge 21 ] && break
        kill -0 "$xvfb_program" 2>/dev/null || fail "the game ended during its game"
        sleep 0.1
    done
    shown=$(pictures)
    [ "$shown" -ge 1 ] || fail "0 and Enter typed into the window started no game"
    sleep 2.2  # the last picture's time
    echo "$(since_mark) $(elapsed "$mark_time" "$(now)") $shown"
}

# peer_game: "ticks-% ns-% seconds" of the peer over 10 of its pictures.
peer_game() {
    sleep 1
    mark
    sleep 22
    echo "$(since_mark) $(elapsed "$mark_time" "$(now)")"
}

echo "window_idle: Xvfb 1600x1200, the game and bench/window_peer, idle over $seconds s, $starts starts each (about $((2 * seconds + 90)) s)"
read -r game_first game_resolution game_mapped < <(first_frames "${game_env[@]}" "$jeuvie")
read -r peer_first peer_resolution peer_mapped < <(first_frames "$peer")

start "Jeu de la vie" "${game_env[@]}" "$jeuvie"
read -r game_idle game_idle_ns game_rss game_threads < <(idle)
read -r game_cpu game_cpu_ns game_seconds game_pictures < <(game)
xvfb_stop_program

start "window peer" "$peer"
read -r peer_idle peer_idle_ns peer_rss peer_threads < <(idle)
xvfb_stop_program
start "window peer" "$peer" game
read -r peer_cpu peer_cpu_ns peer_seconds < <(peer_game)
xvfb_stop_program

mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
game_mib=$(mib "$game_rss")
peer_mib=$(mib "$peer_rss")
echo
figure_header
figure "resident memory at the menu, window x 2" "$game_mib MiB" "$peer_mib MiB" "<= 20 MiB" "$(at_most "$game_mib" 20)"
figure "threads at the menu, window x 2" "$game_threads" "$peer_threads" "<= 3" "$(at_most "$game_threads" 3)"
figure "idle at the menu, cursor blinking" "$game_idle %" "$peer_idle %" "<= 0.1 % of a core" "$(at_most "$game_idle" 0.1)"
figure "a game at real speed in the window" "$game_cpu %" "$peer_cpu %" "<= 0.1 % of a core" "$(at_most "$game_cpu" 0.1)"
figure "start to the first frame in the window" "$game_first ms" "$peer_first ms" "<= 80 ms" "$(at_most "$game_first" 80)"
echo
echo "idle: CPU over $seconds s each, in ticks of $((1000 / $(getconf CLK_TCK))) ms: resolution $(percent_of_core 1 "$seconds") % of a core"
echo "the same from the threads' time on a CPU in ns (/proc/PID/task/*/schedstat, threads alive at the end):" \
    "idle $game_idle_ns % (game) and $peer_idle_ns % (peer), over the game $game_cpu_ns % (game) and $peer_cpu_ns % (peer)"
echo "game: $game_pictures pictures over $game_seconds s; peer: a new whole picture every 2.2 s over $peer_seconds s"
echo "first frame: median of $starts starts; window mapped at $game_mapped ms (game) and $peer_mapped ms (peer);" \
    "seen within $game_resolution ms (game) and $peer_resolution ms (peer) of the frame, at worst"
