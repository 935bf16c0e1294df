#!/usr/bin/env bash
# no_gtest_test.sh SOURCE: make test where CMake finds no GoogleTest, in a
# fresh build folder (a copy of the source tree made of links, configured
# with GTest hidden): configuring shows CMake's hint, make test says the
# tests need libgtest-dev and fails, before building anything.
set -u
source_dir=${1:?usage: no_gtest_test.sh SOURCE}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for entry in "$source_dir"/* "$source_dir"/.[!.]*; do
    case ${entry##*/} in build | .git) continue ;; esac
    ln -s "$entry" "$work/${entry##*/}"
done
(cd "$work" && cmake --preset default -DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE >/dev/null 2>&1) ||
    { echo "FAIL: the tree does not configure without GoogleTest"; exit 1; }

# Not the jobserver of a make that runs the tests: this make has its own.
output=$(env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -C "$work" test JOBS=1 2>&1 </dev/null)
status=$?
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
[ "$status" != 0 ] || fail "make test ended with status 0"
grep -qF 'the tests need GoogleTest (sudo apt-get install libgtest-dev' <<<"$output" ||
    fail "make test does not say the tests need libgtest-dev"
grep -q 'GoogleTest not found' <<<"$output" || fail "configuring hides CMake's hint"
grep -q 'No tests were found' <<<"$output" && fail "CTest ran with no tests"
[ -e "$work/build/default/jeuvie" ] && fail "the program was built before the tests were found missing"
[ "$failures" = 0 ] || { printf '%s\n' "--- make test said:" "$output"; exit 1; }
echo "without GoogleTest: make test says what is missing and fails"
