#!/usr/bin/env bash
# test-report: runs CTest for a preset with a short report: a progress count
# on a terminal, one short line a test elsewhere, every failure's output in
# full, and at the end each skipped test with the reason it gave.
# Usage: test-report.sh <build-dir> <preset> [ctest arguments...]
# Exit status: CTest's.
set -u
build_dir=${1:?usage: test-report.sh <build-dir> <preset> [ctest arguments...]}
preset=${2:?usage: test-report.sh <build-dir> <preset> [ctest arguments...]}
shift 2

log="$build_dir/Testing/report.log"
mkdir -p "$build_dir/Testing"
# On a terminal CTest keeps its progress on one line; elsewhere (a pipe, CI)
# each test gets one line: its "Start" line goes, and the dots that pad every
# name to the longest one shrink to three.
if [ -t 1 ]; then
    ctest --preset "$preset" --progress --output-on-failure --output-log "$log" "$@"
    status=$?
else
    ctest --preset "$preset" --progress --output-on-failure --output-log "$log" "$@" |
        sed -u -E -e '/^ +Start +[0-9]+: /d' -e 's/ \.{3,}/ .../'
    status=${PIPESTATUS[0]}
fi

# The skipped tests are the summary's "(Skipped)" lines; each one's reason is
# the first line after GoogleTest's "...: Skipped", or the line a script
# printed that begins with "skipped".
awk '
FNR == 1 { file++ }
file == 1 && /\(Skipped\)$/ {
    name = $0
    sub(/^[ \t]*[0-9]+ - /, "", name); sub(/ \(Skipped\)$/, "", name)
    skipped[name] = 1; order[++n] = name
}
file == 2 && /^[0-9]+\/[0-9]+ Test: / { current = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", current); take = 0 }
file == 2 && (current in skipped) && !(current in reason) {
    if (take) { reason[current] = $0; take = 0 }
    else if (/: Skipped$/) take = 1
    else if (tolower($0) ~ /^skipped/) reason[current] = $0
}
END {
    if (n == 0) exit
    printf "\n%d skipped:\n", n
    for (i = 1; i <= n; i++) {
        r = (order[i] in reason) ? reason[order[i]] : "(no reason given)"
        printf "  %s: %s\n", order[i], r
    }
}' "$log" "$build_dir/Testing/Temporary/LastTest.log"
exit $status
