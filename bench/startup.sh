#!/usr/bin/env bash
# startup: the game started with no display (JEUVIE_VIDEO=none) to its menu,
# answered 9 (quit) on standard input, beside the plainest C++ program, an
# iostream hello (bench/hello_peer), measured the same way in the same run:
# bench/run_timed runs each RUNS times, timed from fork to exit, and takes
# the largest resident set the kernel counted for each run (wait4, as GNU
# time's %M). Goals: the median start and quit within 1.5 x the hello's
# median + 1 ms, and at most 5000 KiB resident. A bench reports: it fails
# only when it cannot measure.
# Usage: bench/startup.sh <build-dir> [runs], 50 runs unless told.
set -u
usage="usage: startup.sh <build-dir> [runs]"
build_dir=$(realpath "${1:?$usage}")
runs=${2:-50}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib/figures.sh"

jeuvie=$build_dir/jeuvie
hello=$build_dir/bench/hello_peer
run_timed=$build_dir/bench/run_timed
for program in "$jeuvie" "$hello" "$run_timed"; do
    [ -x "$program" ] || { echo "startup: not measured: no $program (make build, with Google Benchmark for bench/)"; exit 0; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP
printf '9\n' >"$work/quit"

# Both programs see the same environment, the game's headless one, so that
# run_timed starts each with one exec.
unset JEUVIE_CONSOLE JEUVIE_RECORD JEUVIE_TRACE JEUVIE_DELAY_SCALE
export JEUVIE_VIDEO=none

# measure PROGRAM: "median-ms min-ms max-ms median-rss-KiB".
measure() {
    (cd "$work" && "$run_timed" "$runs" "$work/quit" "$1") || echo "startup: $1 could not be measured" >&2
}

echo "startup: start to the menu and quit, headless, $runs runs each"
read -r hello_ms hello_min hello_max hello_kib < <(measure "$hello")
read -r game_ms game_min game_max game_kib < <(measure "$jeuvie")
[ -n "${game_kib:-}" ] && [ -n "${hello_kib:-}" ] || { echo "startup: a program could not be measured"; exit 1; }
goal_ms=$(awk -v h="$hello_ms" 'BEGIN { printf "%.2f", 1.5 * h + 1 }')

echo
figure_header
figure "start to menu and quit, headless" "$game_ms ms" "$hello_ms ms" "<= $goal_ms ms" "$(at_most "$game_ms" "$goal_ms")"
figure "its largest resident set" "$game_kib KiB" "$hello_kib KiB" "<= 5000 KiB" "$(at_most "$game_kib" 5000)"
echo
echo "medians of $runs runs (one more first, not counted); game $game_min to $game_max ms, hello $hello_min to $hello_max ms;" \
    "goal 1.5 x the hello + 1 ms"
