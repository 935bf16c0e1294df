// terminal_child: forkpty, and the parent reading the terminal until the
// child ends.
#include "support/terminal_child.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int kLimitMs = 10000;

void read_available(int master, std::string& output) {
    char bytes[4096];
    for (;;) {
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN)) return;
        ssize_t n = read(master, bytes, sizeof bytes);
        if (n <= 0) return;
        output.append(bytes, static_cast<size_t>(n));
    }
}

}  // namespace

TerminalRun run_in_terminal(const std::function<int()>& body, const std::string& input,
                            int input_after_ms) {
    TerminalRun run;
    std::fflush(nullptr);
    int master = -1;
    winsize size{};
    size.ws_col = 80, size.ws_row = 25;
    pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid < 0) return run;
    if (pid == 0) _exit(body());
    using clock = std::chrono::steady_clock;
    auto start = clock::now();
    bool typed = input.empty();
    int status = 0;
    for (;;) {
        read_available(master, run.output);
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        long ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - start).count();
        if (!typed && ms >= input_after_ms) {
            typed = write(master, input.data(), input.size()) == static_cast<ssize_t>(input.size());
        }
        if (ms > kLimitMs) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.killed = true;
            break;
        }
        pollfd p{master, POLLIN, 0};
        poll(&p, 1, 5);
    }
    read_available(master, run.output);
    close(master);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) && !run.killed ? WTERMSIG(status) : 0;
    return run;
}
