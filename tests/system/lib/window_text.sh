# window_text: what the scripts that read the window console's text screen
# share: the menu's lines, a screenshot checked pixel by pixel against the
# text screen of given lines, and keys typed into the window. Source it after
# lib/xvfb.sh; it turns lastpipe on, so that a check's failure ends the script
# even when the check reads a pipe.
#
#   window_text_begin NAME JEUVIE BUILD-DIR
#                               exits 77 when a tool or the game's window is missing; starts
#                               the server; sets jeuvie, build_dir, pixels, shots (made anew as
#                               BUILD-DIR/tests/output/NAME), work and fail MESSAGE
#   menu_lines TYPED            the menu's text, TYPED at its prompt
#   check NAME ROW COLUMN       stdin's lines are what the window shows, the cursor at ROW, COLUMN
#   keys TEXT                   TEXT typed into the window, then Enter
#   ends_with STATUS WHAT       the program ends within 5 s with STATUS; what it printed is shown
#
# check needs what window_text_begin sets, and xvfb_window's window and scale.

shopt -s lastpipe

window_text_begin() {
    local name=$1
    jeuvie=$(realpath "${2:?usage: ${name}_test.sh <path-of-jeuvie> <build-dir>}")
    build_dir=$(realpath "${3:?usage: ${name}_test.sh <path-of-jeuvie> <build-dir>}")
    pixels="$build_dir/tests/text_screen_pixels"
    xvfb_skip_without Xvfb xdotool import convert od awk setsid timeout
    xvfb_skip_without_window "$jeuvie"
    [ -x "$pixels" ] || { echo "missing helper: $pixels"; exit 1; }
    xvfb_session "$build_dir/tests/output/$name" 1024x768x24
}

fail() {
    echo "FAIL: $*"
    echo "screenshots in $shots"
    exit 1
}

# The menu as the text screen shows it, with what was typed at its prompt.
menu_lines() {
    printf '\n\nBienvenue dans le jeu de la vie ! \n\n Que voulez-vous faire ? \n'
    printf '0 - Lancer le jeu\n1 - Charger\n2 - A Propos \n9 - Quitter\n\nVotre choix : %s\n' "$1"
}

# check NAME ROW COLUMN < lines: a screenshot of the window equals the text
# screen of those lines, the cursor at ROW, COLUMN. Tries for up to 3 s, so
# that the picture has time to reach the window.
check() {
    local name=$1 row=$2 column=$3
    cat >"$work/$name.lines"
    "$pixels" "$work/$name.lines" "$row" "$column" >"$work/$name.want"
    for _ in $(seq 1 15); do
        if ! xvfb_shot "$shots/$name.png"; then
            kill -0 "$xvfb_program" 2>/dev/null || fail "$name: the program ended, its window with it"
            sleep 0.2
            continue
        fi
        xvfb_crop "$shots/$name.png" -colorspace gray -depth 8 "gray:$work/$name.gray"
        od -An -v -tu1 -w$((640 * scale)) "$work/$name.gray" >"$work/$name.got"
        if awk -v scale="$scale" '
            NR == FNR { for (x = 1; x <= NF; x++) want[FNR - 1, x - 1] = $x; next }
            {
                rows++
                y = int((FNR - 1) / scale)
                for (X = 0; X < NF; X++) {
                    w = want[y, int(X / scale)]
                    if (w != -1 && $(X + 1) != w) { bad++ }
                }
            }
            END { exit bad > 0 || rows != 480 * scale }' "$work/$name.want" "$work/$name.got"; then
            echo "$name: every pixel as the text screen must show it"
            return 0
        fi
        sleep 0.2
    done
    fail "$name: the window does not show the expected text screen"
}

keys() {
    xdotool type --delay 30 --window "$window" "$1"
    xdotool key --window "$window" Return
}

ends_with() {
    local want=$1 what=$2 status
    for _ in $(seq 1 50); do kill -0 "$xvfb_program" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$xvfb_program" 2>/dev/null && fail "$what: the program did not end"
    wait "$xvfb_program"
    status=$?
    xvfb_program=
    [ "$status" = "$want" ] || { cat "$work/stdout"; fail "$what ended with status $status, not $want"; }
    [ -s "$work/stdout" ] && { echo "standard output or error got:"; cat "$work/stdout"; }
    return 0
}
