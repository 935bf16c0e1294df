# xvfb: what the scripts that show a program in a real window on a private
# Xvfb server share: the tools they need, the server on a free display, the
# program's window found by its title and measured, screenshots of it, and
# the server, the program and the run's folder gone on every way out.
# Source it from bash; it only defines functions and the variables below.
# Limitations: one server and one program at a time; the window is the
# first visible one with the title given ("Jeu de la vie" unless told).
#
#   xvfb_missing TOOL...           prints the first tool not installed; false when none is missing
#   xvfb_skip_without TOOL...      exits 77 ("skipped: ...") when a tool is not installed
#   xvfb_has_window PROGRAM        true when PROGRAM was built with the window backend (SDL2)
#   xvfb_skip_without_window PROGRAM  exits 77 when it was not
#   xvfb_begin                     makes $xvfb_work and cleans up on exit, INT, TERM and HUP
#   xvfb_start DIR SCREEN [ARG...] starts the server, exports DISPLAY; false when it did not start
#   xvfb_session SHOTS SCREEN      makes the folder SHOTS anew, begins, starts the server on
#                                  $xvfb_work (set as work too) or exits 1; no leak checks for the
#                                  programs under test (their windows' libraries keep memory)
#   xvfb_window [TITLE]            waits for $xvfb_program's window; sets window, WIDTH, HEIGHT,
#                                  scale, left and top; false when none of 640 x 480 or more came
#   xvfb_shot FILE                 a screenshot of the window as it is on the screen; false after 10 s
#   xvfb_crop SHOT CONVERT-ARG...  the 640 x 480 picture's area of a shot, through convert
#   xvfb_xterm DIR GEOMETRY XTERM-ARG... -- COMMAND...
#                                  COMMAND in an xterm of GEOMETRY cells with the terminal backend,
#                                  outside any multiplexer of the caller's, run in DIR (made), its
#                                  standard error to DIR/stderr, its status to DIR/status; sets
#                                  xvfb_program and window (focused); false when no window came
#   xvfb_pointer X Y               the pointer over pixel (X, Y) of the 640 x 480 picture (the middle
#                                  of its block when scaled)
#   xvfb_click X Y [PAUSE]         a left click there, the button held 0.15 s; PAUSE s after (0.3)
#   xvfb_stop_program              stops $xvfb_program and forgets it
#   xvfb_program_status            waits up to 5 s for $xvfb_program's end; sets status to its
#                                  status and forgets it, or to "" when it still runs
#   xvfb_cleanup                   stops the program and the server, removes $xvfb_work

xvfb_pid=      # the server
xvfb_program=  # the program in the window: set it to $! once started, clear it once waited for
xvfb_work=     # the run's private folder, made by xvfb_begin

xvfb_missing() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool"
            return 0
        fi
    done
    return 1
}

# The window loads SDL2 itself (dlopen), so the program names the library
# rather than linking it.
xvfb_has_window() {
    grep -qF 'libSDL2-2.0.so.0' "$1" 2>/dev/null
}

xvfb_skip_without_window() {
    if ! xvfb_has_window "$1"; then
        echo "skipped: $1 was built without SDL2"
        exit 77
    fi
}

xvfb_skip_without() {
    local tool
    if tool=$(xvfb_missing "$@"); then
        echo "skipped: $tool is not installed"
        exit 77
    fi
}

# A process of ours, stopped and waited for; nothing when the pid is empty.
xvfb_stop_pid() {
    [ -n "${1:-}" ] || return 0
    kill "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    return 0
}

xvfb_stop_program() {
    xvfb_stop_pid "$xvfb_program"
    xvfb_program=
}

xvfb_pointer() {
    xdotool mousemove --window "$window" $((left + $1 * scale + scale / 2)) $((top + $2 * scale + scale / 2))
    sleep 0.1
}

xvfb_click() {
    xvfb_pointer "$1" "$2"
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
    sleep "${3:-0.3}"
}

# Not in a command substitution: only this shell can wait for its child.
xvfb_program_status() {
    status=
    for _ in $(seq 1 50); do
        if ! kill -0 "$xvfb_program" 2>/dev/null; then
            wait "$xvfb_program"
            status=$?
            xvfb_program=
            return
        fi
        sleep 0.1
    done
}

xvfb_cleanup() {
    xvfb_stop_program
    xvfb_stop_pid "$xvfb_pid"
    xvfb_pid=
    if [ -n "$xvfb_work" ]; then rm -rf "$xvfb_work"; fi
}

xvfb_begin() {
    xvfb_work=$(mktemp -d)
    trap xvfb_cleanup EXIT
    trap 'exit 1' INT TERM HUP
}

# -displayfd picks a free number and writes it once the server is ready.
# -noreset, as a desktop's server: otherwise the server resets whenever its
# last client leaves (an xdotool query, a program's display check), and a
# program connecting at that moment finds no display and plays without a
# window.
xvfb_start() {
    local dir=$1 screen=$2
    shift 2
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" 3>"$dir/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        [ -s "$dir/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$dir/display" ] || return 1
    export DISPLAY=":$(tr -d '[:space:]' <"$dir/display")"
}

xvfb_session() {
    shots=$1
    rm -rf "$shots"
    mkdir -p "$shots"
    xvfb_begin
    work=$xvfb_work
    xvfb_start "$work" "$2" || { echo "Xvfb did not start"; exit 1; }
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# Checks that go on after a failure, counted; xvfb_finish ends the run, a
# failing one with its screenshots copied into the session's folder for a
# person to look at. A script with checks of its own defines fail again.
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
xvfb_finish() {
    [ "$failures" -gt 0 ] || return 0
    cp "$work"/*.png "$shots"/ 2>/dev/null
    echo "$failures checks failed; screenshots in $shots"
    exit 1
}

# The window once it is mapped at its full size, up to 10 s while the program
# lives. The picture is scaled by a whole factor and letterboxed in it.
xvfb_window() {
    local geometry title=${1:-Jeu de la vie}
    window=
    WIDTH=0
    HEIGHT=0
    for _ in $(seq 1 100); do
        window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
        if [ -n "$window" ] && geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null); then
            eval "$geometry"
            [ "$WIDTH" -ge 640 ] && [ "$HEIGHT" -ge 480 ] && break
        fi
        kill -0 "$xvfb_program" 2>/dev/null || break
        sleep 0.1
    done
    [ "$WIDTH" -ge 640 ] && [ "$HEIGHT" -ge 480 ] || return 1
    scale=$((WIDTH / 640 < HEIGHT / 480 ? WIDTH / 640 : HEIGHT / 480))
    left=$(((WIDTH - 640 * scale) / 2))
    top=$(((HEIGHT - 480 * scale) / 2))
}

xvfb_xterm() {
    local dir=$1 geometry=$2 args=() title
    shift 2
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        args+=("$1")
        shift
    done
    shift
    mkdir -p "$dir"
    {
        echo "cd '$dir'"
        printf '%q ' env -u TMUX -u STY -u JEUVIE_TERMINAL TERM=xterm JEUVIE_VIDEO=terminal "$@"
        echo " 2> stderr"
        echo "echo \$? > status"
    } >"$dir/run.sh"
    title="xterm-$$-$(basename "$dir")"
    xterm "${args[@]}" -geometry "$geometry+0+0" -bg black -fg gray -title "$title" \
        -e bash "$dir/run.sh" &
    xvfb_program=$!
    window=
    for _ in $(seq 1 100); do
        window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        kill -0 "$xvfb_program" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$window" ] || return 1
    xdotool windowfocus "$window" 2>/dev/null
    return 0
}

# import waits for ever on a window that is gone (a program that ended
# early): a test fails in seconds instead.
xvfb_shot() {
    timeout 10 import -window "$window" "$1"
}

xvfb_crop() {
    local shot=$1
    shift
    convert "$shot" -crop "$((640 * scale))x$((480 * scale))+$left+$top" +repage "$@"
}
