#!/usr/bin/env bash
# game_sleeps: how often one game puts the program to sleep, as strace counts
# the calls that sleep or wait (nanosleep, clock_nanosleep, poll, ppoll,
# select, pselect6, epoll_wait) over a whole run: the menu, a game of a
# blinker loaded from a file (21 pictures, none of them cut short), the menu
# again and 9. Headless (JEUVIE_VIDEO=none, the menu piped) or in a tmux pane
# (the terminal backend, the keys sent to the pane). Goal: a sleep a picture,
# so about 21 a game whatever the delay scale, plus the terminal's own reads.
# Usage: bench/game_sleeps.sh <build-dir> [none|terminal] [delay scale, 1].
# Needs strace, and tmux for the terminal.
set -u
build_dir=$(realpath "${1:?usage: game_sleeps.sh <build-dir> [none|terminal] [scale]}")
video=${2:-none}
scale=${3:-1}
jeuvie=$build_dir/jeuvie
command -v strace > /dev/null || { echo "game_sleeps: strace is not installed" >&2; exit 1; }
[ -x "$jeuvie" ] || { echo "game_sleeps: no $jeuvie" >&2; exit 1; }
work=$(mktemp -d)
socket=jeuvie-sleeps-$$
T() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
    [ "$video" = terminal ] && T kill-server 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT
printf '564 565 566 ' > "$work/blinker.txt"
waits='nanosleep,clock_nanosleep,poll,ppoll,select,pselect6,epoll_wait'

# pane_shows TEXT SECONDS / pane_lacks TEXT SECONDS
pane_has() { T capture-pane -t s -p 2> /dev/null | grep -q -- "$1"; }
pane_shows() { for ((i = 0; i < $2 * 10; ++i)); do pane_has "$1" && return 0; sleep 0.1; done; return 1; }
pane_lacks() { for ((i = 0; i < $2 * 10; ++i)); do pane_has "$1" || return 0; sleep 0.1; done; return 1; }

case $video in
    none)
        (cd "$work" && printf '1\nblinker.txt\n9\n' |
            JEUVIE_VIDEO=none JEUVIE_DELAY_SCALE=$scale strace -f -c -e trace=$waits -o trace \
                "$jeuvie" > /dev/null 2>&1)
        ;;
    terminal)
        command -v tmux > /dev/null || { echo "game_sleeps: tmux is not installed" >&2; exit 1; }
        T new-session -d -s s -x 120 -y 40 \
            "cd $work && JEUVIE_VIDEO=terminal JEUVIE_DELAY_SCALE=$scale strace -f -c -e trace=$waits -o trace $jeuvie; touch done"
        pane_shows 'Votre choix' 10 || { echo "game_sleeps: no menu" >&2; exit 1; }
        T send-keys -t s 1 Enter
        pane_shows 'Donnez le nom' 10 || { echo "game_sleeps: no file prompt" >&2; exit 1; }
        T send-keys -t s blinker.txt Enter
        pane_lacks 'Votre choix' 10 || { echo "game_sleeps: no game" >&2; exit 1; }
        pane_shows 'Votre choix' $((60 * ${scale%.*} + 60)) || { echo "game_sleeps: the game did not end" >&2; exit 1; }
        T send-keys -t s 9 Enter
        for ((i = 0; i < 100; ++i)); do [ -f "$work/done" ] && break; sleep 0.1; done
        ;;
    *) echo "game_sleeps: none or terminal, not $video" >&2; exit 1 ;;
esac
[ -s "$work/trace" ] || { echo "game_sleeps: strace wrote nothing" >&2; exit 1; }
awk -v video="$video" -v scale="$scale" '
    $NF ~ /^(nanosleep|clock_nanosleep|poll|ppoll|select|pselect6|epoll_wait)$/ {
        calls[$NF] = $4; total += $4  # % time, seconds, usecs/call, calls
    }
    END {
        printf "one game (%s, delay scale %s): %d sleeps or waits", video, scale, total
        sep = " ("
        for (c in calls) { printf "%s%s %d", sep, c, calls[c]; sep = ", " }
        print (total ? ")" : "")
    }' "$work/trace"
