#!/usr/bin/env bash
# test-report: runs CTest for a preset and reports it briefly. On a terminal
# one progress line, rewritten in place and cut to the terminal's width, with
# each failure kept above it; elsewhere (a pipe, CI) one plain line a test and
# no escape codes. Then each skipped test once with its reason, each failed
# test with the last lines of its output, and a last line of its own:
# "841 passed, 0 failed, 14 skipped".
# Usage: test-report.sh <build-dir> <preset> [ctest arguments...]
#        test-report.sh --check <build-dir>   only says what the tests lack
# Exit status: 0 when every test passed or skipped, else not 0.
set -u
usage="usage: test-report.sh <build-dir> <preset> [ctest arguments...] | --check <build-dir>"
tail_lines=20  # of a failed test's output

# What the build's tests lack, as CMake recorded it when it left them out.
check_tests() {
    local cache="$1/CMakeCache.txt" missing
    [ -f "$cache" ] || { echo "test-report: $1 is not configured" >&2; return 1; }
    missing=$(sed -n 's/^JEUVIE_TESTS_MISSING:INTERNAL=//p' "$cache")
    [ -z "$missing" ] && return 0
    echo "No tests in $1: $missing." >&2
    return 1
}

if [ "${1:-}" = --check ]; then
    check_tests "${2:?$usage}"
    exit
fi
build_dir=${1:?$usage}
preset=${2:?$usage}
shift 2
check_tests "$build_dir" || exit 1

mkdir -p "$build_dir/Testing"
testing=$(cd "$build_dir/Testing" && pwd)
junit="$testing/report.xml"
outcomes="$testing/report.outcomes"  # name, then ctest's word for how it ended
rm -f "$junit"
: >"$outcomes"

terminal=0
[ -t 1 ] && terminal=1
colour=0
[ "$terminal" = 1 ] && [ -z "${NO_COLOR:-}" ] && [ "${TERM:-dumb}" != dumb ] && colour=1
if [ "$colour" = 1 ]; then
    red=$'\e[1;31m' green=$'\e[1;32m' plain=$'\e[0m'
else
    red='' green='' plain=''
fi
exec 3>&1  # the terminal, for its width
columns() {
    local size
    size=$(stty size <&3 2>/dev/null) && [ "${size#* }" -gt 0 ] 2>/dev/null && echo "${size#* }" || echo 80
}

# CTest's line for a finished test: "12/985 Test #40: name ....   Passed  0.01 sec"
# (or "***Failed", "***Skipped", "***Timeout", "***Not Run (Disabled)"...).
# Every other line of its standard output (the start lines, the output of
# failed tests, its summary) goes: the summary below says it all.
progress() {
    local cols line rest name outcome kind text failed=0 skipped=0
    local finished='[ .]+(\*\*\*)?([A-Z][A-Za-z:() ]*[A-Za-z)]) +[0-9.]+ sec$'
    cols=$(columns)
    trap 'cols=$(columns)' WINCH
    while IFS= read -r line; do
        [[ $line =~ ^\ *([0-9]+)/([0-9]+)\ +Test\ +#[0-9]+:\ (.*)$ ]] || continue
        local n=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
        rest=${BASH_REMATCH[3]}
        # The outcome is read from the end: a name may hold dots and blanks
        # (a parameter printed as "... ..."), the outcome holds neither digits nor dots.
        [[ $rest =~ $finished ]] || continue
        outcome=${BASH_REMATCH[2]}
        name=${rest%"${BASH_REMATCH[0]}"}
        name=${name%"${name##*[! .]}"}  # CTest's padding of dots
        case $outcome in
            Passed) kind=passed ;;
            Skipped | "Not Run (Disabled)") kind=skipped; skipped=$((skipped + 1)) ;;
            *) kind=FAILED; failed=$((failed + 1)) ;;
        esac
        printf '%s\t%s\n' "$name" "$outcome" >>"$outcomes"
        if [ "$terminal" = 0 ]; then
            text=$name
            [ "$kind" = FAILED ] && text="$name ($outcome)"
            printf '%*d/%d %-8s%s\n' "${#total}" "$n" "$total" "$kind" "$text"
            continue
        fi
        if [ "$kind" = FAILED ]; then
            text="FAILED $name ($outcome)"
            printf '\r\e[K%s%s%s\n' "$red" "${text:0:cols-1}" "$plain"
        fi
        text="[$n/$total] $failed failed, $skipped skipped  $name"
        printf '\r\e[K%s' "${text:0:cols-1}"
    done
    [ "$terminal" = 1 ] && printf '\r\e[K'
}

# CTest's closing words on standard error say what the summary says better.
ctest --preset "$preset" --no-tests=error --output-junit "$junit" "$@" \
    2> >(grep --line-buffered -v -E '^(Errors while running CTest|Output from these tests are in: |Use "--rerun-failed)' >&2) |
    progress
status=${PIPESTATUS[0]}
wait  # for the filter of standard error

if [ ! -f "$junit" ]; then
    echo "CTest wrote no results (status $status)" >&2
    exit $((status == 0 ? 1 : status))
fi

# The results, from CTest's JUnit file. A skip's reason is the line after
# GoogleTest's "file:line: Skipped", or the line a script printed that begins
# with "skipped"; a test that did not run for another reason (a missing
# program, a failed fixture) has failed.
summary=$(awk -v tail_lines="$tail_lines" -v red="$red" -v green="$green" -v plain="$plain" \
              -v outcomes_file="$outcomes" \
              -v logfile="$build_dir/Testing/Temporary/LastTest.log" '
function unescape(s) {
    gsub(/\[NON-XML-CHAR-0x1B\]\[[0-9;?]*[A-Za-z]/, "", s)  # colour codes
    gsub(/\[NON-XML-CHAR-0x[0-9A-F]+\]/, "", s)
    gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "'\''", s)
    gsub(/&amp;/, "\\&", s)
    return s
}
function attribute(line, key,    v) {
    if (index(line, key "=\"") == 0) return ""
    v = substr(line, index(line, key "=\"") + length(key) + 2)
    return unescape(substr(v, 1, index(v, "\"") - 1))
}
function output_line(s) {
    s = unescape(s)
    lines[nlines++ % tail_lines] = s
    if (reason != "") return
    if (after_skipped) { if (s !~ /^\[  SKIPPED \]/) reason = s; after_skipped = 0 }
    else if (s ~ /: Skipped$/) after_skipped = 1
    else if (tolower(s) ~ /^skipped/) { reason = s; sub(/^[Ss][Kk][Ii][Pp][Pp][Ee][Dd]:? */, "", reason) }
}
FILENAME == outcomes_file { split($0, f, "\t"); outcome[f[1]] = f[2]; next }
/<testcase / {
    name = attribute($0, "name"); status = attribute($0, "status")
    message = ""; reason = ""; after_skipped = 0; nlines = 0; inside = 0
}
/<(skipped|failure) message=/ { message = attribute($0, "message") }
/<system-out>/ { inside = 1; sub(/.*<system-out>/, "") }
inside {
    last = sub(/<\/system-out>.*/, "")
    if ($0 != "" || !last) output_line($0)
    if (last) inside = 0
    next
}
/<\/testcase>/ {
    if (status == "run") passed++
    else if (status == "disabled" || (status == "notrun" && message ~ /^SKIP_/)) {
        skipped[++nskipped] = name ": " (status == "disabled" ? "disabled" : reason != "" ? reason : "(no reason given)")
    } else {
        how = (name in outcome) ? outcome[name] : (message != "" ? message : "Failed")
        text = "  " red name plain " (" how ")" (nlines ? ", the last lines of its output:" : ", no output")
        first = nlines > tail_lines ? nlines - tail_lines : 0
        for (i = first; i < nlines; i++) text = text "\n    " lines[i % tail_lines]
        failed[++nfailed] = text
    }
}
END {
    if (nskipped) { printf "\n%d skipped:\n", nskipped; for (i = 1; i <= nskipped; i++) print "  " skipped[i] }
    if (nfailed) {
        printf "\n%d failed:\n", nfailed
        for (i = 1; i <= nfailed; i++) print failed[i]
        print "Each test'\''s whole output is in\n  " logfile
    }
    printf "\n%s%d passed, %d failed, %d skipped%s\n", (nfailed ? red : green), passed, nfailed, nskipped, plain
    exit nfailed > 0
}' "$outcomes" "$junit")
failures=$?
printf '%s\n' "$summary"
[ "$failures" != 0 ] && [ "$status" = 0 ] && status=1
[ "$failures" = 0 ] && [ "$status" != 0 ] && echo "CTest ended with status $status" >&2
exit "$status"
