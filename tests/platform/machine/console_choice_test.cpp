// console_choice_test: which console a run gets, from JEUVIE_CONSOLE, the
// video and the kind of standard input.
#include "platform/machine/console_choice.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

namespace {

using platform::ConsoleKind;

using platform::video::kCanvasAbilities;
using platform::video::kNoAbilities;
using platform::video::kTerminalAbilities;
using platform::video::kWindowAbilities;

struct RuleCase {
    const char* wanted;  // JEUVIE_CONSOLE, nullptr when unset
    const platform::video::Abilities* video;  // nullptr: JEUVIE_VIDEO names no backend
    bool scripted;  // standard input is a pipe or a file
    ConsoleKind kind;
};

TEST(ConsoleRule, FollowsTheSettingTheVideoAndTheInput) {
    // An explicit "window" wins over scripted input and over a null video or kNoAbilities, but not
    // over kTerminalAbilities. With no setting, the window console needs a window or canvas video
    // and unscripted input: kWindowAbilities gives window with false, stdio with true. The empty
    // and unknown settings are expected to fall back to that same rule.
    const RuleCase cases[] = {
        {nullptr, &kWindowAbilities, false, ConsoleKind::window},
        {nullptr, &kWindowAbilities, true, ConsoleKind::stdio},
        {nullptr, &kNoAbilities, false, ConsoleKind::stdio},
        {nullptr, &kTerminalAbilities, false, ConsoleKind::stdio},
        {nullptr, &kCanvasAbilities, false, ConsoleKind::window},
        {nullptr, &kCanvasAbilities, true, ConsoleKind::stdio},
        {"stdio", &kCanvasAbilities, false, ConsoleKind::stdio},
        {"", &kWindowAbilities, false, ConsoleKind::window},
        {"other", &kWindowAbilities, true, ConsoleKind::stdio},
        {"window", &kWindowAbilities, true, ConsoleKind::window},
        {"window", &kNoAbilities, true, ConsoleKind::window},
        {"window", &kTerminalAbilities, false, ConsoleKind::stdio},
        {"stdio", &kWindowAbilities, false, ConsoleKind::stdio},
        {nullptr, nullptr, false, ConsoleKind::stdio},
        {"window", nullptr, true, ConsoleKind::window},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so the streamed text has to tell which row
    // failed.
    for (const RuleCase& c : cases)
        EXPECT_EQ(platform::console_rule(c.wanted, c.video, c.scripted), c.kind)
            << (c.wanted ? c.wanted : "(unset)") << " " << (c.video ? "video" : "no video") << " " << c.scripted;
}

// Standard input replaced by fd for one question, then put back.
bool scripted_with(int fd) {
    // A second descriptor keeps the original input open while descriptor 0 stands for something
    // else.
    int saved = dup(STDIN_FILENO);
    // A negative fd asks for no standard input at all, so descriptor 0 is left closed during the
    // question.
    if (fd >= 0)
        dup2(fd, STDIN_FILENO);
    else
        close(STDIN_FILENO);
    bool scripted = platform::standard_input_scripted();
    // dup2 works whether descriptor 0 is replaced or closed; fd itself stays open and remains the
    // caller's to close.
    dup2(saved, STDIN_FILENO);
    close(saved);
    return scripted;
}

TEST(StandardInput, PipesSocketsAndFilesAreScripted) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    // The pipe is empty and its write end still open, so an answer that needed a read would block
    // here.
    EXPECT_TRUE(scripted_with(pipe_ends[0]));
    close(pipe_ends[0]);
    close(pipe_ends[1]);

    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(scripted_with(pair[0]));
    close(pair[0]);
    close(pair[1]);

    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(scripted_with(fileno(file)));
    std::fclose(file);
}

TEST(StandardInput, NullDeviceAndNoInputAreNotScripted) {
    // The null device is a character device, neither pipe, socket nor regular file.
    int null = open("/dev/null", O_RDONLY);
    ASSERT_GE(null, 0);
    EXPECT_FALSE(scripted_with(null));
    close(null);
    EXPECT_FALSE(scripted_with(-1));
}

}  // namespace
