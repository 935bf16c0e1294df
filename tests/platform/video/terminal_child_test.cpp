// terminal_child: the child of a terminal run ends with _exit whatever its
// body does, so nothing of the test program's own copy runs in it.
#include "support/terminal_child.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// Set in the child only: an exit handler of the test program's copy would
// print it on the terminal.
void say_exit_handler_ran() {
    std::fputs("exit handler ran\n", stdout);
    std::fflush(stdout);
}

TEST(TerminalChild, BodyThatThrowsEndsTheChildAtOnce) {
    TerminalRun run = run_in_terminal([]() -> int {
        std::atexit(say_exit_handler_ran);
        throw std::runtime_error("broken body");
    });
    EXPECT_FALSE(run.killed);
    EXPECT_EQ(run.status, kChildThrew);
    EXPECT_NE(run.output.find("broken body"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("exit handler ran"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[ RUN"), std::string::npos) << run.output;
}

TEST(TerminalChild, BodyStatusIsTheChildStatus) {
    TerminalRun run = run_in_terminal([]() -> int {
        std::atexit(say_exit_handler_ran);
        return 7;
    });
    EXPECT_EQ(run.status, 7);
    EXPECT_EQ(run.output.find("exit handler ran"), std::string::npos) << run.output;
}

}  // namespace
