#!/usr/bin/env bash
# examples_test: the guide's examples as a programmer gets them, from the
# installed tree only: share/doc/libjeuvie-dev/examples configured with
# find_package(jeuvie CONFIG) and CMAKE_PREFIX_PATH, built, then each program
# run with no window (video none) and played by its script of mouse and key
# events (JEUVIE_SCRIPT, tests/install/examples/NAME.script). Each must end
# with status 0, print its line (the "stdout" line of NAME.facts) and leave a
# last picture (JEUVIE_SCREENSHOT) where the facts of NAME.facts hold. The
# guide shows examples/compteur.cpp and exemple.h: its copies must be theirs.
# With no script and no window, a program says so and ends with status 1.
# Usage: examples_test.sh <cmake> <build-dir> <c++ compiler> <png_facts>
set -u
usage="usage: examples_test.sh <cmake> <build-dir> <c++ compiler> <png_facts>"
cmake=${1:?$usage}
build_dir=${2:?$usage}
cxx=${3:?$usage}
png_facts=${4:?$usage}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
examples="compteur dialogue formulaire liste deplacer"

source "$here/lib/tree.sh"
tree_skip_without timeout diff
tree_begin
root="$tree_work/root"
tree_install "$cmake" "$build_dir" "$root"
doc="$root/usr/share/doc/libjeuvie-dev"

# --- the package's documentation: the guide, its pictures, the examples -------------
for file in toolkit.md settings.md toolkit/button.png toolkit/combolist.png examples/CMakeLists.txt \
        examples/exemple.h; do
    [ -f "$doc/$file" ] || fail "libjeuvie-dev's documentation lacks $file"
done
for example in $examples; do
    [ -f "$doc/examples/$example.cpp" ] || fail "libjeuvie-dev's documentation lacks examples/$example.cpp"
    lines=$(wc -l <"$doc/examples/$example.cpp")
    [ "$lines" -lt 80 ] || fail "examples/$example.cpp has $lines lines, not under 80"
done
# The guide's copy of a file: the ```cpp block after the line "<!-- examples/NAME -->".
guide_copy() {
    awk -v mark="<!-- examples/$1 -->" '
        $0 == mark { found = 1; next }
        found == 1 && /^```cpp/ { found = 2; next }
        found == 2 && /^```/ { exit }
        found == 2 { print }' "$doc/toolkit.md"
}
for file in compteur.cpp exemple.h; do
    copy=$(guide_copy "$file")
    [ -n "$copy" ] || { fail "the guide shows no examples/$file"; continue; }
    diff <(echo "$copy") "$doc/examples/$file" >"$tree_work/guide.diff" ||
        fail "the guide's examples/$file is not the file: $(head -20 "$tree_work/guide.diff")"
done

# --- built from the installed tree ------------------------------------------------------
built="$tree_work/built"
if ! "$cmake" -S "$doc/examples" -B "$built" -DCMAKE_PREFIX_PATH="$root/usr" \
        -DCMAKE_CXX_COMPILER="$cxx" >"$tree_work/configure.log" 2>&1; then
    cat "$tree_work/configure.log"
    fail "the examples do not configure on the installed tree"
    tree_end
fi
if ! "$cmake" --build "$built" >"$tree_work/build.log" 2>&1; then
    cat "$tree_work/build.log"
    fail "the examples do not build on the installed tree"
    tree_end
fi
! grep -qi "warning" "$tree_work/build.log" || fail "the examples build with warnings: $(grep -i warning "$tree_work/build.log" | head -3)"

# --- each played by its script ------------------------------------------------------------
export JEUVIE_VIDEO=none
unset JEUVIE_DELAY_SCALE JEUVIE_CONSOLE JEUVIE_RECORD
for example in $examples; do
    facts="$here/examples/$example.facts"
    shot="$tree_work/$example.png"
    out=$(cd "$tree_work" && JEUVIE_SCRIPT="$here/examples/$example.script" JEUVIE_SCREENSHOT="$shot" \
        timeout 30 "$built/$example" </dev/null 2>"$tree_work/$example.err")
    status=$?
    [ "$status" = 0 ] || { fail "$example ended with status $status: $(cat "$tree_work/$example.err")"; continue; }
    [ ! -s "$tree_work/$example.err" ] || fail "$example said on standard error: $(cat "$tree_work/$example.err")"
    want=$(sed -n 's/^stdout //p' "$facts")
    [ "$out" = "$want" ] || fail "$example printed '$out', want '$want'"
    report=$("$png_facts" "$shot" <"$facts") || fail "$example's last picture: $report"
done

# --- no window, no terminal, no script: said, status 1 --------------------------------------
out=$(timeout 30 "$built/compteur" </dev/null 2>&1)
status=$?
[ "$status" = 1 ] || fail "compteur with no input ended with status $status, want 1"
echo "$out" | grep -q "besoin d.une fenetre ou d.un terminal" || fail "compteur with no input said: $out"
tree_end
