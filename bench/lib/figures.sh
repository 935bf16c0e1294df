# figures: what the bench scripts share to say a figure: one line for each,
# the game's value beside its peer's and the goal, and whether the game meets
# it. A bench reports; it never fails for a figure missed.
# Source it from bash; it only defines functions.
#
#   figure_header              the column titles
#   figure NAME GAME PEER GOAL VERDICT
#                              one figure's line
#   at_most VALUE LIMIT        PASS when VALUE <= LIMIT, FAIL otherwise, "-" when VALUE is not a number
#   median                     the median of the numbers on standard input, one a line
#   percent_of_core TICKS SECONDS
#                              CPU ticks (of getconf CLK_TCK a second) over SECONDS as % of one core
#   cpu_ticks PID              utime + stime of PID from /proc/PID/stat, every thread counted
#   cpu_ns PID                 nanoseconds on a CPU of PID's threads alive now (/proc/PID/task/*/schedstat):
#                              finer than the ticks, blind to threads that ended
#   percent_of_core_ns NS SECONDS
#                              the same share for nanoseconds
#   status_field PID NAME      a field of /proc/PID/status without its unit (VmRSS in kB, Threads)
#   mark, since_mark           the CPU of $xvfb_program from the mark on: "ticks-% ns-%" since it

figure_line_format='%-44s %-16s %-16s %-20s %s\n'

figure_header() {
    # shellcheck disable=SC2059
    printf "$figure_line_format" figure jeuvie peer goal verdict
}

figure() {
    # shellcheck disable=SC2059
    printf "$figure_line_format" "$@"
}

at_most() {
    awk -v v="$1" -v limit="$2" 'BEGIN {
        if (v !~ /^-?[0-9]+(\.[0-9]+)?$/) { print "-"; exit }
        print (v + 0 <= limit + 0) ? "PASS" : "FAIL"
    }'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "-"; exit }
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2
    }'
}

percent_of_core() {
    awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$2" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

# The command's name, in parentheses, may hold blanks: fields are counted
# after it (utime and stime are the 14th and 15th of the whole line).
cpu_ticks() {
    sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

cpu_ns() {
    cat "/proc/$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d", s }'
}

percent_of_core_ns() {
    awk -v ns="$1" -v s="$2" 'BEGIN { printf "%.3f", 100 * ns / 1e9 / s }'
}

status_field() {
    awk -v name="$2:" '$1 == name { print $2 }' "/proc/$1/status"
}

now() { echo "$EPOCHREALTIME"; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }

mark() {
    mark_time=$(now)
    mark_ticks=$(cpu_ticks "$xvfb_program")
    mark_ns=$(cpu_ns "$xvfb_program")
}
since_mark() {
    local ticks ns t
    ticks=$(cpu_ticks "$xvfb_program")
    ns=$(cpu_ns "$xvfb_program")
    t=$(elapsed "$mark_time" "$(now)")
    echo "$(percent_of_core $((ticks - mark_ticks)) "$t") $(percent_of_core_ns $((ns - mark_ns)) "$t")"
}
