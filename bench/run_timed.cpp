// run_timed: a command run again and again, its standard input from a file
// and its output thrown away, timed from fork to its end (wall clock) and
// measured by the kernel's count of its largest resident set (wait4), so
// that two programs are measured the same way. One run first, not counted,
// warms the caches.
//
// Usage: run_timed RUNS INPUT-FILE COMMAND [ARG...]
// Prints one line: "<median ms> <min ms> <max ms> <median max RSS KiB>".
// Status 1 when a run fails (cannot start, or ends on a signal or a status
// other than 0), 2 on a usage error.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

struct Run {
    double ms;
    long max_rss_kib;
    bool ok;
};

Run run_once(const char* input, char** command) {
    const double begin = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        int in = open(input, O_RDONLY);
        int out = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        execvp(command[0], command);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return {0, 0, false};
    const double ms = now_ms() - begin;
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok)
        std::fprintf(stderr, "run_timed: %s ended with %s %d\n", command[0],
                     WIFEXITED(status) ? "status" : "signal",
                     WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
    return {ms, usage.ru_maxrss, ok};
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 3 ? std::atoi(argv[1]) : 0;
    if (runs < 1) {
        std::fprintf(stderr, "usage: run_timed RUNS INPUT-FILE COMMAND [ARG...]\n");
        return 2;
    }
    const char* input = argv[2];
    char** command = argv + 3;
    if (!run_once(input, command).ok) return 1;
    std::vector<double> times;
    std::vector<long> sizes;
    for (int i = 0; i < runs; ++i) {
        const Run r = run_once(input, command);
        if (!r.ok) return 1;
        times.push_back(r.ms);
        sizes.push_back(r.max_rss_kib);
    }
    std::printf("%.2f %.2f %.2f %ld\n", median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()), median(sizes));
    return 0;
}
