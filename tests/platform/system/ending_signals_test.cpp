// ending_signals_test: the cleanups run when SIGINT, SIGTERM, SIGHUP or
// SIGQUIT ends the program, each case in a child process of its own.
#include "platform/system/ending_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "support/files.h"
#include "support/program.h"

namespace {

using platform::ending_cleanup_add;
using platform::ending_cleanup_remove;
using platform::ending_handlers_installed;

// Small cleanups that each write one text show which of them ran and in what order when a signal
// arrives. They use write because stdio is not safe inside a signal handler. Cases that raise a
// signal run in a child, whose output and way of ending are then checked; the others run in the
// test process and must remove every cleanup they add, since the list outlives a test.
void say(void* data) {
    const char* text = static_cast<const char*>(data);
    if (write(STDOUT_FILENO, text, std::strlen(text)) < 0) {
        // nothing to do from a handler
    }
}

// Does nothing: only its address matters, to recognise the earlier handler once it is put back.
void foreign(int) {}

char kA[] = "a", kB[] = "b", kC[] = "c";

class EndingSignal : public ::testing::TestWithParam<int> {};

TEST_P(EndingSignal, RunsTheCleanupsInTheirOrderThenEndsByTheSignal) {
    TempFolder dir("jeuvie-ending-");
    int signal_number = GetParam();
    ChildRun run = run_child(dir.path(), "", [&] {
        ending_cleanup_add(say, kA);
        int b = ending_cleanup_add(say, kB);
        ending_cleanup_add(say, kC);
        ending_cleanup_remove(b);
        // The list is now a, c, b, hence "acb"; an entry put back in its old place would give
        // "abc".
        ending_cleanup_add(say, kB);  // now the last one
        raise(signal_number);
        // Reached only if the signal failed to end the child.
        return 99;
    });
    EXPECT_EQ(run.signal, signal_number);
    EXPECT_EQ(run.output, "acb");
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT));

TEST(EndingSignals, AreHandledOnlyWhileACleanupIsListed) {
    struct sigaction found {};
    found.sa_handler = foreign;
    sigemptyset(&found.sa_mask);
    struct sigaction before {};
    // Done before the first cleanup is added, so that this is the handler to be restored; the test
    // process's own action is kept in before.
    sigaction(SIGTERM, &found, &before);
    EXPECT_FALSE(ending_handlers_installed());
    int a = ending_cleanup_add(say, kA);
    int b = ending_cleanup_add(say, kB);
    EXPECT_TRUE(ending_handlers_installed());
    ending_cleanup_remove(a);
    EXPECT_TRUE(ending_handlers_installed());
    ending_cleanup_remove(b);
    ending_cleanup_remove(b);  // twice: nothing more
    EXPECT_FALSE(ending_handlers_installed());
    struct sigaction now {};
    // A null new action only reads the current one.
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, foreign);
    sigaction(SIGTERM, &before, nullptr);
}

TEST(EndingSignals, AnIgnoredSignalStaysIgnored) {
    TempFolder dir("jeuvie-ending-");
    ChildRun run = run_child(dir.path(), "", [&] {
        // Ignored before the cleanup is added, as a program started under nohup would find it. The
        // raise then has no effect and the child goes on to return 7.
        signal(SIGHUP, SIG_IGN);
        ending_cleanup_add(say, kA);
        raise(SIGHUP);
        return 7;
    });
    EXPECT_EQ(run.status, 7);
    EXPECT_EQ(run.output, "");
}

TEST(EndingSignals, AFullListRefusesMore) {
    int ids[platform::kMaxEndingCleanups];
    for (int& id : ids) {
        id = ending_cleanup_add(say, kA);
        ASSERT_GE(id, 0);
    }
    EXPECT_EQ(ending_cleanup_add(say, kB), -1);
    // Empties the list again for the tests that follow, and shows that the refused cleanup left
    // nothing listed.
    for (int id : ids) ending_cleanup_remove(id);
    EXPECT_FALSE(ending_handlers_installed());
}

}  // namespace
