#!/usr/bin/env bash
# outside_test: a project of its own, built against the installed tree only,
# links the toolkit and draws a button on the frame buffer (video "none"),
# then checks its pixels; a second program names its own globals as the
# toolkit's inner ones (noms.cpp): both once through find_package(jeuvie
# CONFIG), once through pkg-config.
# Usage: outside_test.sh <cmake> <build-dir> <c++ compiler>
# Exit 77 (skipped) when pkg-config is missing.
set -u
cmake=${1:?usage: outside_test.sh <cmake> <build-dir> <c++ compiler>}
build_dir=${2:?usage: outside_test.sh <cmake> <build-dir> <c++ compiler>}
cxx=${3:?usage: outside_test.sh <cmake> <build-dir> <c++ compiler>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sources=$(cd "$here/../../src" && pwd)

source "$here/lib/tree.sh"
tree_skip_without pkg-config
tree_begin
root="$tree_work/root"
tree_install "$cmake" "$build_dir" "$root"
export JEUVIE_VIDEO=none

# --- CMake ------------------------------------------------------------------------------
outside="$tree_work/outside"
if ! "$cmake" -S "$here/outside" -B "$outside" -DCMAKE_PREFIX_PATH="$root/usr" \
        -DCMAKE_CXX_COMPILER="$cxx" >"$tree_work/configure.log" 2>&1; then
    cat "$tree_work/configure.log"
    fail "find_package(jeuvie CONFIG) in the installed tree failed"
elif ! "$cmake" --build "$outside" >"$tree_work/build.log" 2>&1; then
    cat "$tree_work/build.log"
    fail "the outside project did not build"
elif grep -q -- "$sources" "$outside/CMakeFiles/bouton.dir/flags.make" 2>/dev/null; then
    fail "the outside project reached into jeuvie's sources"
else
    for program in bouton noms; do
        out=$("$outside/$program" </dev/null 2>&1) || fail "$program (CMake): $out"
        [ "$out" = ok ] || fail "$program (CMake) says: $out"
    done
    # The window loads SDL2 when it opens one: a program on the toolkit never links it.
    ! ldd "$outside/bouton" | grep -qi libSDL2 || fail "bouton (CMake) links SDL2"
fi

# --- pkg-config ------------------------------------------------------------------------------
pc=$(ls -d "$root"/usr/lib/*/pkgconfig "$root"/usr/lib/pkgconfig 2>/dev/null | head -1)
if ! flags=$(PKG_CONFIG_PATH="$pc" pkg-config --cflags --libs jeuvie 2>&1); then
    fail "pkg-config jeuvie: $flags"
elif PKG_CONFIG_PATH="$pc" pkg-config --print-requires jeuvie | grep -qi sdl; then
    fail "pkg-config jeuvie asks for SDL2: $(PKG_CONFIG_PATH="$pc" pkg-config --print-requires jeuvie)"
else
    include=$(echo "$flags" | tr ' ' '\n' | sed -n 's/^-I//p' | head -1)
    [ "$(realpath -m "$include")" = "$root/usr/include/jeuvie" ] ||
        fail "pkg-config's first include folder is not the tree's: $flags"
    for program in bouton noms; do
        # shellcheck disable=SC2086
        if ! "$cxx" -std=c++20 "$here/outside/$program.cpp" -o "$tree_work/$program-pc" $flags \
                >"$tree_work/pc.log" 2>&1; then
            cat "$tree_work/pc.log"
            fail "$program did not build with pkg-config's flags"
        else
            out=$("$tree_work/$program-pc" </dev/null 2>&1) || fail "$program (pkg-config): $out"
            [ "$out" = ok ] || fail "$program (pkg-config) says: $out"
            ! ldd "$tree_work/$program-pc" | grep -qi libSDL2 || fail "$program (pkg-config) links SDL2"
        fi
    done
fi
tree_end
