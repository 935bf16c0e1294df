#!/usr/bin/env bash
# report_test.sh SOURCE: make test's report (tools/test-report.sh) of a small
# project whose tests pass, fail and skip, read on a terminal of 60 columns
# (script(1)'s pseudo-terminal) and through a pipe. Skipped (77) without
# script(1).
set -u
source_dir=${1:?usage: report_test.sh SOURCE}
command -v script >/dev/null || { echo "skipped: script (util-linux) is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir/tests/report/fake/." "$work"
cd "$work" && cmake --preset default >/dev/null || exit 1
report="bash $source_dir/tools/test-report.sh build default"
width=60

failures=0
fail() { echo "FAIL [$mode] $*"; failures=$((failures + 1)); }
esc=$'\e'

# What both reports must say: the summary, each reason once, the failure.
check_summary() {
    local plain=$1 status=$2 reason
    [ "$status" != 0 ] || fail "status 0 with a failed test"
    grep -qx '2 passed, 1 failed, 2 skipped' <<<"$plain" ||
        fail "no summary line '2 passed, 1 failed, 2 skipped'"
    grep -q 'FAILED.*e\.passes' <<<"$plain" && fail "a passing test whose name ends in dots is called failed"
    for reason in 'c.skips_by_status: the frobnicator is not installed' \
                  'd.skips_in_gtest: no display to open a window on'; do
        [ "$(grep -cxF "  $reason" <<<"$plain")" = 1 ] || fail "not once: '$reason'"
    done
    grep -q '^  b\.fails (Failed)' <<<"$plain" || fail "the failed test is not named"
    grep -qx '    fault line 30' <<<"$plain" || fail "the failed test's last output line is missing"
    ! grep -qx '    fault line 1' <<<"$plain" || fail "a failed test's output shown whole, not its tail"
}

# On the terminal: every line, as the terminal shows it (a carriage return
# starts it again, escape codes take no column), fits in its width; the skip
# list is free of escape codes.
mode=terminal
raw=$(script -q -e -c "stty cols $width rows 24; $report" /dev/null </dev/null)
status=$?
plain=$(sed -e "s/$esc\[[0-9;]*[A-Za-z]//g" -e 's/\r$//' -e 's/.*\r//' <<<"$raw")
check_summary "$plain" "$status"
while IFS= read -r shown; do
    [ "${#shown}" -le "$width" ] || fail "a line of ${#shown} columns: '$shown'"
done < <(sed "s/$esc\[[0-9;]*[A-Za-z]//g" <<<"$raw" | tr '\r' '\n')
grep -E 'skips_(by_status|in_gtest):' <<<"$raw" | grep -q "$esc" && fail "escape codes in the skip list"
grep -q 'a\.passing_test_whose_name' <<<"$plain$raw" || fail "the passing test never shown"

# Through a pipe: plain lines, one a test.
mode=pipe
raw=$($report </dev/null)
status=$?
check_summary "$raw" "$status"
grep -q "[$esc"$'\r]' <<<"$raw" && fail "escape codes or carriage returns"
[ "$(grep -cE '^ *[0-9]+/5 ' <<<"$raw")" = 5 ] || fail "not one line for each of the 5 tests"

[ "$failures" = 0 ] && echo "test report: all checks passed"
exit $((failures > 0))
