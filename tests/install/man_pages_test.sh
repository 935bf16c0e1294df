#!/usr/bin/env bash
# man_pages_test: each page's English source says what its French source says.
# A translation cannot be read for meaning here, so what must not drift is
# compared: the same sections, paragraphs, tagged items and examples in the
# same numbers; the same options, environment variables, catalogue files (in
# bold) and pages named, as often; the same numbers (a translated 2,2 is 2.2); the same
# title line but its date and section words. Each difference is shown, with
# the French and English counts side by side.
# Usage: man_pages_test.sh <source-dir> <man pages>   (list, ";" or blank between items)
set -u
source_dir=${1:?usage: man_pages_test.sh <source-dir> <man pages>}
pages=${2:?usage: man_pages_test.sh <source-dir> <man pages>}
pages=${pages//;/ }
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# What one source holds, one line an item, counted: kind, item, count.
facts() {
    {
        grep -oE '^\.(SH|SS|TP|IP|PP|RS|RE|nf|fi|br)\b' "$1" | sed 's/^/request /'
        grep -oE '\\-\\-[a-z0-9]+' "$1" | sed 's/^/option /'
        grep -oE '^\.B[IR]? \\-[a-zA-Z]( |$)' "$1" | sed 's/^\.B[IR]* /option /; s/ $//'
        grep -oE '\b(JEUVIE_[A-Z0-9_]+|LANGUAGE|LC_ALL|LC_MESSAGES|LANG)\b' "$1" | sed 's/^/variable /'
        grep -oE '^\.B [a-z0-9-]+\.rle' "$1" | sed 's/^\.B /file /'
        grep -oE '^\.BR [a-z\\-]+ \([0-9]\)' "$1" | sed 's/^\.BR /page /'
        grep -v '^\.TH' "$1" | grep -oE '[0-9]+' | sed 's/^/number /'
        sed -n 's/^\.TH \([^ ]*\) \([0-9]\) "[^"]*" "\([^"]*\)" .*/title \1 \2 \3/p' "$1"
    } | sort | uniq -c | awk '{ n = $1; $1 = ""; print substr($0, 2) "\t" n }'
}

for page in $pages; do
    french="$source_dir/docs/man/fr/$page.in"
    english="$source_dir/docs/man/en/$page.in"
    [ -f "$french" ] || { fail "no French source docs/man/fr/$page.in"; continue; }
    [ -f "$english" ] || { fail "no English source docs/man/en/$page.in"; continue; }
    fr_facts=$(facts "$french")
    en_facts=$(facts "$english")
    [ "$(grep -c '^title ' <<<"$fr_facts")" = 1 ] || fail "$page: the French title line is not read"
    if [ "$fr_facts" != "$en_facts" ]; then
        fail "$page: the English source does not say what the French says (item, French, English):"
        join -t $'\t' -a 1 -a 2 -e 0 -o 0,1.2,2.2 <(echo "$fr_facts") <(echo "$en_facts") |
            awk -F '\t' '$2 != $3 { print "    " $1 ": " $2 " " $3 }'
    fi
done

if [ "$failures" -gt 0 ]; then
    echo "$failures checks failed"
    exit 1
fi
echo "ok"
