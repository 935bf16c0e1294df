# tree: what the install and package scripts share: the tools they need, a
# private folder cleaned up on every way out, the build installed into a
# DESTDIR under it, and failures counted so that one run reports them all.
# Source it from bash; it only defines functions and the variables below.
#
#   tree_skip_without TOOL...   exits 77 ("skipped: ...") when a tool is not installed
#   tree_begin                  makes $tree_work and removes it on exit, INT, TERM and HUP
#   tree_install CMAKE BUILD DIR  cmake --install of BUILD with prefix /usr into DESTDIR=DIR
#   fail MESSAGE...             says what is wrong and counts it
#   tree_end                    "ok" and status 0, or the count and status 1

tree_work=    # the run's private folder
tree_failures=0

# The tools' check is the window scripts' own.
source "$(dirname "${BASH_SOURCE[0]}")/../../system/lib/xvfb.sh"
tree_skip_without() {
    xvfb_skip_without "$@"
}

tree_begin() {
    tree_work=$(mktemp -d /tmp/jeuvie-tree.XXXXXX) || exit 1
    trap 'rm -rf "$tree_work"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
}

tree_install() {
    local log="$tree_work/install.log"
    if ! DESTDIR="$3" "$1" --install "$2" --prefix /usr >"$log" 2>&1; then
        cat "$log"
        echo "cmake --install failed"
        exit 1
    fi
}

fail() {
    echo "FAIL: $*"
    tree_failures=$((tree_failures + 1))
}

tree_end() {
    if [ "$tree_failures" -gt 0 ]; then
        echo "$tree_failures checks failed"
        exit 1
    fi
    echo "ok"
    exit 0
}
