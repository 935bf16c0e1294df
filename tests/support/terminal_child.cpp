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
#include <cstring>
#include <exception>

namespace {

constexpr int kLimitMs = 10000;

void say(const char* text) {
    if (write(STDERR_FILENO, text, std::strlen(text)) < 0) return;
}

// The child is a copy of the whole test program: whatever body does, it must
// never return into that copy's GoogleTest (which would run the following
// tests and its exit handlers on the terminal), so it ends here with _exit.
[[noreturn]] void run_child(const std::function<int()>& body) {
    int status = kChildThrew;
    try {
        status = body();
    } catch (const std::exception& error) {
        say("terminal child: body threw: ");
        say(error.what());
        say("\n");
    } catch (...) {
        say("terminal child: body threw\n");
    }
    _exit(status);
}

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
    if (pid == 0) run_child(body);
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
