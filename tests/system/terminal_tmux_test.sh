#!/bin/bash
# terminal_tmux_test: the terminal backend in a real terminal, an 80 x 25
# tmux pane. A game's picture shows the grid and its start pattern; keys and
# a mouse click reach getch and the mouse driver with the DOS codes; F12
# saves a picture; Ctrl+P holds a delay; and after every way out (the end of
# the program, end of input, status 3 in graphics mode, SIGINT, SIGTERM) the
# terminal has its modes and its normal screen back. The gallery's texts
# read as words, and a click on "Oui" of its quit dialog ends it. Where Xvfb
# and xdotool exist, F12, Pause and Ctrl+P are checked in the window as well.
#
# Usage: terminal_tmux_test.sh <jeuvie> <build-dir>. Exit 77 without tmux.
set -u
jeuvie=$(realpath "$1")
build=$(realpath "$2")
driver=$build/tests/terminal_test

command -v tmux > /dev/null || { echo "skipped: tmux is not installed"; exit 77; }
[ -x "$driver" ] || { echo "FAIL: no $driver"; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
work=$(mktemp -d)
socket=""  # one tmux server a run, so that one ending never meets the next
status=0
T() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
    for s in "$work"/*/socket; do [ -f "$s" ] && tmux -L "$(cat "$s")" kill-server 2> /dev/null; done
    xvfb_cleanup
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; status=1; }
# ran_one OUTPUT WHAT: the driver's check ran and passed (a filter that
# matches no test, or a skip, passes nothing).
ran_one() { grep -q '^\[  PASSED  \] 1 test\.' "$1" || fail "$2: the check did not run"; }

# Every wait below is for something the program shows (a file's content,
# the pane), with a time limit that only bounds a hang: a loaded machine may
# take many times longer than an idle one, never as long as that.
limit=30

# wait_for FILE PATTERN SECONDS
wait_for() {
    local tries=$(($3 * 10))
    for ((i = 0; i < tries; ++i)); do
        grep -q -- "$2" "$1" 2> /dev/null && return 0
        sleep 0.1
    done
    return 1
}

# wait_lines FILE COUNT SECONDS: the file holds COUNT lines or more
wait_lines() {
    local tries=$(($3 * 10))
    for ((i = 0; i < tries; ++i)); do
        [ "$(wc -l < "$1" 2> /dev/null || echo 0)" -ge "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# pane_shows TEXT SECONDS
pane_shows() {
    local tries=$(($2 * 10))
    for ((i = 0; i < tries; ++i)); do
        T capture-pane -t t -p 2> /dev/null | grep -q -- "$1" && return 0
        sleep 0.1
    done
    return 1
}

# pane_lacks TEXT SECONDS: the text goes from the pane within the time
pane_lacks() {
    local tries=$(($2 * 10))
    for ((i = 0; i < tries; ++i)); do
        T capture-pane -t t -p 2> /dev/null | grep -q -- "$1" || return 0
        sleep 0.1
    done
    return 1
}

# pane_counts TEXT COUNT SECONDS: TEXT on COUNT lines or more of the pane
# and its history
pane_counts() {
    local tries=$(($3 * 10))
    for ((i = 0; i < tries; ++i)); do
        [ "$(T capture-pane -t t -p -S - 2> /dev/null | grep -c -- "$1")" -ge "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# wait_png DIR: a screenshot in DIR within the limit
wait_png() {
    for ((n = 0; n < limit * 10; ++n)); do
        ls "$1"/jeuvie-*.png > /dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

flag() { T display-message -p -t t "#{$1}"; }

# start NAME COMMAND...: runs the command in a fresh 80 x 25 pane, between
# two readings of the terminal's modes; the pane stays open afterwards.
start() {
    local name=$1
    shift
    local dir=$work/$name
    mkdir -p "$dir"
    {
        echo "cd '$dir'"
        echo "trap : INT  # Ctrl+C ends the program, not this script"
        echo "stty -g > before"
        printf '%q ' "$@"
        echo
        echo "echo \$? > status"
        echo "stty -g > after"
        echo "exec sleep 600"
    } > "$dir/run.sh"
    [ -n "$socket" ] && T kill-server 2> /dev/null
    socket="jeuvie-terminal-$$-$name"
    echo "$socket" > "$dir/socket"
    T new-session -d -s t -x 80 -y 25 "bash '$dir/run.sh'"
    T set-option -t t status off > /dev/null
    T resize-window -t t -x 80 -y 25 2> /dev/null
}

# restored NAME EXPECTED-STATUS: the program has ended with that status and
# the terminal is as it was before it.
restored() {
    local dir=$work/$1
    wait_for "$dir/status" . $limit || { fail "$1: the program did not end"; return; }
    wait_for "$dir/after" . $limit || { fail "$1: no modes read after"; return; }
    [ "$(cat "$dir/status")" = "$2" ] || fail "$1: status $(cat "$dir/status"), expected $2"
    cmp -s "$dir/before" "$dir/after" || fail "$1: the terminal's modes changed: $(cat "$dir/before") / $(cat "$dir/after")"
    [ "$(flag alternate_on)" = 0 ] || fail "$1: still on the alternate screen"
    [ "$(flag cursor_flag)" = 1 ] || fail "$1: the cursor is still hidden"
    [ "$(flag mouse_any_flag)$(flag mouse_sgr_flag)" = 00 ] || fail "$1: mouse reports still on"
}


# --- a game's picture, then SIGINT ------------------------------------------------
# shows_picture CAPTURE CHECK SIZE: the pane, captured (-N: with the trailing
# blanks, which the band right of the picture leaves as cleared) and checked
# again until it shows the game's first picture at SIZE or the limit has
# gone: the picture reaches the pane some time after its trace line, and all
# of it only once the terminal has read it all. 1 when it never did, with
# CHECK the last check's output; 2 when the game had gone past that picture.
shows_picture() {
    local tries=$((limit * 10))
    for ((i = 0; i < tries; ++i)); do
        T capture-pane -t t -e -p -N > "$1"
        [ "$(wc -l < "$work/picture/trace")" = 1 ] || return 2
        JEUVIE_CAPTURE="$1" JEUVIE_CAPTURE_TRACE="$work/picture/trace" JEUVIE_CAPTURE_SIZE=$3 \
            "$driver" --gtest_filter='GamePicture.TmuxCapture*' > "$2" 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
# A picture is shown for 2.2 s x 30: far longer than the limits of its checks.
start picture env JEUVIE_VIDEO=terminal JEUVIE_CLOCK=1000 JEUVIE_DELAY_SCALE=30 \
    JEUVIE_TRACE="$work/picture/trace" "$jeuvie"
pane_shows "Votre choix" $limit || fail "picture: no menu"
T send-keys -t t 0 Enter
if wait_for "$work/picture/trace" . $limit; then
    shows_picture "$work/picture/capture" "$work/picture/check" 80x25
    case $? in
        1) cat "$work/picture/check"; fail "picture: the pane does not show the grid and the start pattern" ;;
        2) fail "picture: captured too late" ;;
    esac
    [ "$(flag alternate_on)" = 1 ] || fail "picture: the game is not on the alternate screen"
    [ "$(flag cursor_flag)" = 0 ] || fail "picture: the cursor shows during the game"
    grep -q "SKIPPED" "$work/picture/check" && fail "picture: the check was skipped"
    ran_one "$work/picture/check" "picture"
    # A larger terminal: everything drawn again, to its size.
    T resize-window -t t -x 120 -y 40
    shows_picture "$work/picture/capture120" "$work/picture/check120" 120x40
    case $? in
        1) cat "$work/picture/check120"; fail "picture: not redrawn to 120 x 40" ;;
        2) fail "picture: resized too late" ;;
    esac
    ran_one "$work/picture/check120" "picture at 120 x 40"
else
    fail "picture: the game did not start"
fi
T send-keys -t t C-c
restored picture 130

# --- SIGTERM during a game -----------------------------------------------------------
start sigterm bash -c 'echo $$ > pid; exec env JEUVIE_VIDEO=terminal JEUVIE_DELAY_SCALE=5 \
    JEUVIE_TRACE=trace "$0"' "$jeuvie"
pane_shows "Votre choix" $limit || fail "sigterm: no menu"
T send-keys -t t 0 Enter
wait_for "$work/sigterm/trace" . $limit || fail "sigterm: the game did not start"
kill -TERM "$(cat "$work/sigterm/pid")"
restored sigterm 143

# --- a whole game to its end, typed in the terminal ------------------------------------
start whole env JEUVIE_VIDEO=terminal JEUVIE_CLOCK=1000 JEUVIE_DELAY_SCALE=0.01 "$jeuvie"
pane_shows "Votre choix" $limit || fail "whole: no menu"
T send-keys -t t 0 Enter
pane_shows "(o/n)" $limit || fail "whole: no save offer after the game"
T send-keys -t t n Enter
pane_counts "Votre choix" 2 $limit || fail "whole: no menu after the save offer"
T send-keys -t t 9 Enter
restored whole 0

# --- end of input: the answers come from a file ---------------------------------------
printf '0\n' > "$work/answers"
start eof bash -c 'exec env JEUVIE_VIDEO=terminal JEUVIE_CLOCK=1000 JEUVIE_DELAY_SCALE=0.01 "$0" < "$1"' \
    "$jeuvie" "$work/answers"
restored eof 0

# --- keys, the mouse, F12 and Ctrl+P ----------------------------------------------------
start keys env JEUVIE_VIDEO=terminal JEUVIE_DELAY_SCALE=1 JEUVIE_CLOCK=1798000000 \
    JEUVIE_KEYS_LOG="$work/keys/log" "$driver" --gtest_filter='Driver.*'
# type_keys LOG: each key once the driver has logged the one before (F11
# logs nothing; the picture shows that F12 was read); false at the first
# that never came, what came then compared below.
type_keys() {
    local log=$1 lines=1 key
    for key in a Enter BSpace Tab Escape Up Down Left Right Home End PPage NPage IC DC F1 F2 F5 F10 F11 F12 d; do
        T send-keys -t t "$key"
        case $key in
            F11) ;;
            F12) wait_png "$work/keys" || return 1 ;;
            *) wait_lines "$log" $((lines += 1)) $limit || return 1 ;;
        esac
    done
    wait_for "$log" "^delay" $limit || { fail "keys: no delay timed"; return 1; }
    lines=$((lines + 1))
    # Paused, d's delay holds from its line on for as long as the pause lasts.
    T send-keys -t t C-p
    T send-keys -t t d
    wait_lines "$log" $((lines += 1)) $limit || return 1
    sleep 1.5
    T send-keys -t t C-p
    wait_lines "$log" $((lines += 1)) $limit || return 1
    # A click, released once the press was seen, and q once the release was.
    T send-keys -t t -l $'\e[<0;40;12M'
    wait_for "$log" "^buttons 1 " $limit || return 1
    T send-keys -t t -l $'\e[<0;40;12m'
    wait_for "$log" "^buttons 0 " $limit || return 1
    T send-keys -t t q
}
wait_for "$work/keys/log" ready $limit || fail "keys: the driver did not start"
type_keys "$work/keys/log"
restored keys 0

expected="ready 0
key 97
key 13
key 8
key 9
key 27
key 0 72
key 0 80
key 0 75
key 0 77
key 0 71
key 0 79
key 0 73
key 0 81
key 0 82
key 0 83
key 0 59
key 0 60
key 0 63
key 0 68
key 100
delay
key 100
delay
buttons 1 at 315 220
buttons 0 at 315 220
key 113"
actual=$(sed 's/^delay .*/delay/' "$work/keys/log" 2> /dev/null)
[ "$actual" = "$expected" ] || fail "keys: getch and the driver got
$actual
expected
$expected"
delays=($(sed -n 's/^delay //p' "$work/keys/log"))
[ "${delays[0]:-0}" -ge 190 ] || fail "keys: delay(200) took ${delays[0]:-?} ms"
[ "${delays[1]:-0}" -ge 1300 ] || fail "keys: a delay while paused took ${delays[1]:-?} ms, not held"
ls "$work/keys"/jeuvie-*.png > /dev/null 2>&1 || fail "keys: F12 saved no picture"

# --- the gallery's texts as words at 80 x 25 ------------------------------------------------
# Half blocks shrink a glyph to a dot; the texts drawn with outtextxy come as
# characters, so the greeting, the buttons and the quit dialog read as words,
# and a click on the cell of "Oui" answers it.
galerie=$build/apps/jeuvie-galerie/jeuvie-galerie
if [ -x "$galerie" ]; then
    start gallery env JEUVIE_VIDEO=terminal "$galerie"
    for words in "Bienvenue dans la galerie" "Chaque widget de perso/gui_v2" "s'essaie ici" \
        "la souris" "et au clavier." "<Appuyez sur une touche>" "Quitter" "Cases" "Lundi"; do
        pane_shows "$words" $limit || fail "gallery: \"$words\" is not on the screen"
    done
    T send-keys -t t a
    pane_lacks "Bienvenue" $limit || fail "gallery: the greeting stays after a key"
    T send-keys -t t Escape
    for words in "Quitter la galerie ?" "Oui" "Non"; do
        pane_shows "$words" $limit || fail "gallery: the quit dialog's \"$words\" is not on the screen"
    done
    # The cell of "Oui" (1-based), clicked.
    at=$(T capture-pane -t t -p | awk '{ i = index($0, "Oui"); if (i) { print i + 1, NR; exit } }')
    if [ -n "$at" ]; then
        set -- $at
        T send-keys -t t -l $'\e'"[<0;$1;$2M"
        # Released once the gallery has read the press: its status line says so.
        pane_shows "boutons = 1" $limit
        T send-keys -t t -l $'\e'"[<0;$1;$2m"
        restored gallery 0
        T capture-pane -t t -p -e > "$work/gallery/left"
        echo "cursor $(flag cursor_x) $(flag cursor_y)" >> "$work/gallery/left"
    else
        fail "gallery: no \"Oui\" to click"
    fi
else
    echo "gallery: not built, not checked"
fi

# --- Ctrl+C in the gallery: the pane as its quit key leaves it ------------------------------
if [ -x "$galerie" ] && [ -f "$work/gallery/left" ]; then
    start gallery_ctrl_c env JEUVIE_VIDEO=terminal "$galerie"
    pane_shows "Bienvenue dans la galerie" $limit || fail "gallery_ctrl_c: no greeting"
    T send-keys -t t a
    pane_lacks "Bienvenue" $limit || fail "gallery_ctrl_c: the greeting stays after a key"
    T send-keys -t t C-c
    restored gallery_ctrl_c 130
    T capture-pane -t t -p -e > "$work/gallery_ctrl_c/left"
    echo "cursor $(flag cursor_x) $(flag cursor_y)" >> "$work/gallery_ctrl_c/left"
    cmp -s "$work/gallery/left" "$work/gallery_ctrl_c/left" ||
        fail "gallery_ctrl_c: the pane differs from the one the quit key leaves:
$(diff "$work/gallery/left" "$work/gallery_ctrl_c/left" | head -20)"
fi

# --- Ctrl+C with an image's string cut off: the string ends before the screen is left -----
start cut env JEUVIE_VIDEO=terminal JEUVIE_CUT_IMAGE="$work/cut/log" "$driver" \
    --gtest_filter='Driver.EndsByCtrlC*'
if wait_for "$work/cut/log" ready $limit; then
    T send-keys -t t C-c
    restored cut 130
    # The normal screen as the driver found it: the test's own lines, down
    # to the one that ran it, and the cursor just below them.
    T capture-pane -t t -p > "$work/cut/left"
    shown=$(grep -c . "$work/cut/left")
    [ "$(grep . "$work/cut/left" | tail -n 1)" = "[ RUN      ] Driver.EndsByCtrlCWithAnImageCutOff" ] ||
        fail "cut: the normal screen does not end with the test's own lines: $(grep . "$work/cut/left" | tail -n 3)"
    [ "$(flag cursor_x) $(flag cursor_y)" = "0 $shown" ] ||
        fail "cut: the cursor is at $(flag cursor_x) $(flag cursor_y), not below the $shown lines shown"
else
    fail "cut: the driver did not start"
fi

# --- status 3 in graphics mode ------------------------------------------------------------
start status env JEUVIE_VIDEO=terminal JEUVIE_KEYS_LOG="$work/status/log" "$driver" --gtest_filter='Driver.*'
wait_for "$work/status/log" ready $limit || fail "status: the driver did not start"
T send-keys -t t x
restored status 3

# --- the same keys in the window, when a private X server can be had -------------------
# type_window_keys LOG: as type_keys, in the window (F11 logs nothing either).
type_window_keys() {
    local log=$1
    key() { xdotool key --window "$window" "$1"; }
    key a
    wait_lines "$log" 2 $limit || return 1
    key F12
    wait_png "$(dirname "$log")" || return 1
    key F11; key F11
    key ctrl+p; key d
    wait_lines "$log" 3 $limit || return 1
    sleep 1.5
    key ctrl+p
    wait_for "$log" "^delay" $limit || return 1
    key Pause; key d
    wait_lines "$log" 5 $limit || return 1
    sleep 1.5
    key Pause
    wait_lines "$log" 6 $limit || return 1
    key q
}
window_keys() {
    local dir=$work/window
    mkdir -p "$dir/runtime"
    xvfb_start "$dir" 1280x1024x24 || { fail "window: Xvfb did not start"; return; }
    (cd "$dir" && XDG_RUNTIME_DIR="$dir/runtime" JEUVIE_VIDEO=sdl JEUVIE_DELAY_SCALE=1 \
        JEUVIE_KEYS_LOG="$dir/log" "$driver" --gtest_filter='Driver.*' > "$dir/out" 2>&1 < /dev/null) &
    xvfb_program=$!
    if ! wait_for "$dir/log" ready $limit; then
        fail "window: the driver did not start"
    elif ! xvfb_window; then
        fail "window: the driver opened no window"
    else
        xdotool windowfocus --sync "$window" 2> /dev/null
        type_window_keys "$dir/log"
    fi
    local n
    for ((n = 0; n < limit * 10; ++n)); do kill -0 "$xvfb_program" 2> /dev/null || break; sleep 0.1; done
    xvfb_cleanup
    local got
    got=$(sed 's/^delay .*/delay/' "$dir/log" 2> /dev/null)
    [ "$got" = "ready 0
key 97
key 100
delay
key 100
delay
key 113" ] || fail "window: getch got
$got"
    local d
    for d in $(sed -n 's/^delay //p' "$dir/log"); do
        [ "$d" -ge 1300 ] || fail "window: a delay while paused took $d ms, not held"
    done
    ls "$dir"/jeuvie-*.png > /dev/null 2>&1 || fail "window: F12 saved no picture"
    grep -q "^Image enregistree : jeuvie-.*\.png$" "$dir/out" || fail "window: F12 said nothing"
}
if ! xvfb_has_window "$driver"; then
    echo "window: built without SDL2, not checked"
elif command -v Xvfb > /dev/null && command -v xdotool > /dev/null; then
    window_keys
else
    echo "window: no Xvfb or xdotool, not checked"
fi

[ $status = 0 ] && echo "terminal backend: all checks passed"
exit $status
