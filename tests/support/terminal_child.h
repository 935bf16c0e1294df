// terminal_child: code of a test run in a child whose standard input, output
// and error are a fresh pseudo-terminal. The child leads a session of its
// own, so its process group is orphaned: the kernel throws away a stop
// signal's default action, as for a game started as a terminal's own command.
// The child always ends with _exit: status kChildThrew when body threw.
// Limitations: a child still running after ten seconds is killed (SIGKILL).
#pragma once

#include <functional>
#include <string>

constexpr int kChildThrew = 125;

struct TerminalRun {
    std::string output;   // every byte the child wrote to the terminal
    int status = -1;      // exit status, -1 when a signal ended it
    int signal = 0;       // the signal that ended it, else 0
    bool killed = false;  // still running at the time limit
};

// input is typed into the terminal once input_after_ms have passed
TerminalRun run_in_terminal(const std::function<int()>& body, const std::string& input = "",
                            int input_after_ms = 0);
