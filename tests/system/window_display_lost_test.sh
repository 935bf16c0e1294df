#!/usr/bin/env bash
# window_display_lost_test: the game, the editor and the gallery in a window
# on a private Xvfb server, started as a desktop launcher starts them
# (setsid, standard input /dev/null) and recording a GIF (JEUVIE_RECORD),
# lose their display: the server killed, or their own X connection killed
# (xkill, as another client may). Each ends within 5 s (a program that waits
# on the dead connection spins and never ends) with status 1, having said
# once on standard error "Connexion a l'affichage perdue : " and why, and
# its GIF is whole: its trailer written, every frame read back by
# ImageMagick's identify. The game's failing end (a bad pattern file at
# choice 1, its screen held until a key) ends too when the server goes:
# nothing can come to end the hold.
# Usage: window_display_lost_test.sh <path-of-jeuvie> <build-dir>.
# Exit 77 (skipped) when Xvfb, xdotool, xkill or identify is missing, or the
# game was built without its window.
set -u

jeuvie=$(realpath "${1:?usage: window_display_lost_test.sh <path-of-jeuvie> <build-dir>}")
build_dir=$(realpath "${2:?usage: window_display_lost_test.sh <path-of-jeuvie> <build-dir>}")
editeur=$build_dir/apps/jeuvie-editeur/jeuvie-editeur
galerie=$build_dir/apps/jeuvie-galerie/jeuvie-galerie

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
xvfb_skip_without Xvfb xdotool xkill identify setsid od
xvfb_skip_without_window "$jeuvie"
xvfb_begin
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# A server of the case's own: the one before may be gone.
case_server() {
    xvfb_stop_pid "$xvfb_pid"
    xvfb_pid=
    xvfb_start "$1" 1024x768x24 || fail "$2: Xvfb did not start"
}

# DIR TITLE PROGRAM...: started in DIR, its window waited for.
case_start() {
    local dir=$1 title=$2
    shift 2
    (cd "$dir" && unset JEUVIE_CONSOLE JEUVIE_VIDEO && export JEUVIE_RECORD="$dir/session.gif" &&
        exec setsid "$@" </dev/null >"$dir/stdout" 2>"$dir/stderr") &
    xvfb_program=$!
    xvfb_window "$title"
}

# DIR HOW: the display taken from the program: its server killed, or its
# connection (xkill closes the connection of the client that made the window).
case_lose() {
    local dir=$1 how=$2
    if [ "$how" = server ]; then
        kill "$xvfb_pid"
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
    else
        xkill -id "$window" >/dev/null 2>&1
    fi
}

# NAME DIR: the end after the loss, its words and its recording.
case_check() {
    local name=$1 dir=$2 lines trailer before=$failures
    xvfb_program_status
    if [ -z "$status" ]; then
        fail "$name: still running 5 s after the display went ($(ps -o pcpu= -p "$xvfb_program")% of a core)"
        xvfb_stop_program
        return
    fi
    [ "$status" = 1 ] || fail "$name: ended with status $status, not 1: $(head -c 300 "$dir/stderr")"
    lines=$(grep -c "^Connexion a l'affichage perdue : ..*" "$dir/stderr")
    [ "$lines" = 1 ] || fail "$name: said $lines times that the display was lost: $(head -c 300 "$dir/stderr")"
    trailer=$(tail -c 1 "$dir/session.gif" 2>/dev/null | od -An -tx1 | tr -d ' ')
    [ "$trailer" = 3b ] || fail "$name: the GIF has no trailer (last byte '$trailer')"
    identify "$dir/session.gif" >"$dir/identify" 2>&1 ||
        fail "$name: the GIF does not read back: $(head -c 300 "$dir/identify")"
    [ "$failures" -gt "$before" ] ||
        echo "$name: ended with status 1, said why, its GIF whole ($(wc -l <"$dir/identify") frames)"
}

lost_case() {
    local name=$1 how=$2 title=$3 dir="$xvfb_work/$1-$2"
    shift 3
    mkdir -p "$dir"
    case_server "$dir" "$name" || return
    if ! case_start "$dir" "$title" "$@"; then
        fail "$name: no window: $(head -c 300 "$dir/stderr")"
        xvfb_stop_program
        return
    fi
    sleep 0.5  # at work, a few pictures recorded
    case_lose "$dir" "$how"
    case_check "$name-$how" "$dir"
}

for how in server connection; do
    lost_case jeuvie "$how" "Jeu de la vie" "$jeuvie"
    if [ -x "$editeur" ]; then lost_case editeur "$how" "Editeur du jeu de la vie" "$editeur"; fi
    if [ -x "$galerie" ]; then lost_case galerie "$how" "Galerie des widgets" "$galerie"; fi
done

# The game's failing end held on the screen, then the server gone.
dir="$xvfb_work/failing-end"
mkdir -p "$dir"
printf '1131\n' >"$dir/mauvais"  # a cell past the grid's last one
if case_server "$dir" failing-end && case_start "$dir" "Jeu de la vie" "$jeuvie"; then
    xdotool type --delay 30 --window "$window" 1
    xdotool key --window "$window" Return
    xdotool type --delay 30 --window "$window" mauvais
    xdotool key --window "$window" Return
    sleep 1
    if kill -0 "$xvfb_program" 2>/dev/null; then
        case_lose "$dir" server
        case_check failing-end "$dir"
    else
        fail "failing-end: the game did not hold its failing end: $(head -c 300 "$dir/stderr")"
    fi
else
    fail "failing-end: no window"
fi

[ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
echo "ok"
