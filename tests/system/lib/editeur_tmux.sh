# editeur_tmux: what the tests of the pattern editor in a tmux pane (half
# blocks) share: the run's folder and tmux server, gone on every way out,
# the pane read back, bounded waits, and the editor started in a fresh pane.
# Source it from bash after setting $editeur (the program); it only defines
# functions and the variables below. Every wait is bounded only against a
# hang ($limit seconds).
#
#   $work             the run's folder; $status the test's exit status (fail sets 1)
#   T ARGS...         tmux on the run's own server
#   fail TEXT         says FAIL: TEXT and marks the run failed
#   pane              the pane's text as it shows now
#   pane_shows TEXT   the pane shows TEXT within the limit
#   wait_file FILE    FILE exists and is not empty within the limit
#   start NAME COLUMNS ROWS [NAME=VALUE...]
#                     the editor in a fresh pane of that size, in $work/NAME, in
#                     UTF-8 (C.UTF-8 unless a setting says otherwise), with those
#                     settings too; its standard error in NAME/stderr, its status
#                     in NAME/status once it ends

work=$(mktemp -d)
socket=""  # one tmux server a pane, so that one ending never meets the next
status=0
limit=30  # seconds: only a hang takes that long

T() { tmux -L "$socket" -f /dev/null "$@"; }
editeur_tmux_cleanup() {
    [ -n "$socket" ] && T kill-server 2>/dev/null
    rm -rf "$work"
}
trap editeur_tmux_cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() { echo "FAIL: $*"; status=1; }

pane() { T capture-pane -t t -p; }
pane_shows() {
    local i
    for ((i = 0; i < limit * 10; ++i)); do
        pane 2>/dev/null | grep -q -- "$1" && return 0
        sleep 0.1
    done
    return 1
}
wait_file() {
    local i
    for ((i = 0; i < limit * 10; ++i)); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

start() {
    local dir=$work/$1
    mkdir -p "$dir"
    {
        echo "cd '$dir'"
        printf '%q ' env LANG=C.UTF-8 LC_ALL=C.UTF-8 JEUVIE_VIDEO=terminal JEUVIE_TERMINAL=blocks "${@:4}" "$editeur"
        echo " 2> stderr"
        echo "echo \$? > status"
        echo "exec sleep 600"
    } >"$dir/run.sh"
    [ -n "$socket" ] && T kill-server 2>/dev/null
    socket="jeuvie-editeur-$$-$1"
    T -u new-session -d -s t -x "$2" -y "$3" "bash '$dir/run.sh'"
    T set-option -t t status off >/dev/null
    T resize-window -t t -x "$2" -y "$3" 2>/dev/null
}
