#!/usr/bin/env bash
# scripts_test: the parts of the bench scripts that hold no timing: the
# verdict against a goal at its edges, medians of odd, even and empty lists,
# a share of a core, /proc read for a program whose name holds blanks and a
# parenthesis, and run_timed's line and its refusal of a failing program.
# Usage: scripts_test.sh <run_timed> <hello_peer>.
set -u
run_timed=${1:?usage: scripts_test.sh <run_timed> <hello_peer>}
hello=${2:?usage: scripts_test.sh <run_timed> <hello_peer>}
source "$(dirname "${BASH_SOURCE[0]}")/lib/figures.sh"

failures=0
expect() {  # WHAT WANT GOT
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: want '$2', got '$3'"
        failures=$((failures + 1))
    fi
}

while read -r value limit want; do
    expect "at_most $value $limit" "$want" "$(at_most "$value" "$limit")"
done <<'CASES'
0.1 0.1 PASS
0.10 0.1 PASS
0.11 0.1 FAIL
108.0 20 FAIL
3 3 PASS
4 3 FAIL
0 80 PASS
- 80 -
12ms 80 -
CASES

expect "median of 3 1 2" 2 "$(printf '3\n1\n2\n' | median)"
expect "median of 10 2 4 30" 7 "$(printf '10\n2\n4\n30\n' | median)"
expect "median of 9.5 170 11" 11 "$(printf '9.5\n170\n11\n' | median)"
expect "median of nothing" - "$(median </dev/null)"
expect "percent of a core" 2.50 "$(percent_of_core "$(($(getconf CLK_TCK) / 4))" 10)"
expect "percent of a core in ns" 0.025 "$(percent_of_core_ns 5000000 20)"

work=$(mktemp -d)
trap 'kill "${sleeper:-}" 2>/dev/null; rm -rf "$work"' EXIT
# A busy shell under a name with blanks and a parenthesis: read by the
# fields' places on the whole line, its ticks would be its page faults (0).
cp "$(command -v bash)" "$work/a) b c"
"$work/a) b c" -c 'while :; do :; done' &
sleeper=$!
sleep 0.5
ticks=$(cpu_ticks "$sleeper")
[[ $ticks =~ ^[0-9]+$ ]] && [ "$ticks" -gt 0 ] || expect "cpu_ticks of a busy program named 'a) b c'" "a count above 0" "$ticks"
ns=$(cpu_ns "$sleeper")
[[ $ns =~ ^[0-9]+$ ]] && [ "$ns" -gt 0 ] || expect "cpu_ns of it" "a count above 0" "$ns"
expect "its threads" 1 "$(status_field "$sleeper" Threads)"
rss=$(status_field "$sleeper" VmRSS)
[[ $rss =~ ^[0-9]+$ ]] && [ "$rss" -gt 0 ] || expect "its VmRSS" "kB" "$rss"

printf '9\n' >"$work/input"
line=$("$run_timed" 3 "$work/input" "$hello")
expect "run_timed status" 0 $?
[[ $line =~ ^[0-9.]+\ [0-9.]+\ [0-9.]+\ [0-9]+$ ]] || expect "run_timed line" "median min max KiB" "$line"
read -r median_ms min_ms max_ms kib <<<"$line"
expect "run_timed min <= median <= max" PASS "$(awk -v a="$min_ms" -v m="$median_ms" -v b="$max_ms" 'BEGIN { print (a <= m && m <= b) ? "PASS" : "FAIL" }')"
"$run_timed" 3 "$work/input" false >/dev/null 2>&1
expect "run_timed on a failing program" 1 $?
"$run_timed" 3 "$work/input" "$work/no such program" >/dev/null 2>&1
expect "run_timed on a missing program" 1 $?
"$run_timed" 0 "$work/input" "$hello" >/dev/null 2>&1
expect "run_timed with no runs" 2 $?

[ "$failures" = 0 ] || exit 1
echo "ok"
