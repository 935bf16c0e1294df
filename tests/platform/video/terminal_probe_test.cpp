// terminal_probe_test: what the backend keeps of the terminal's answers to
// its questions at open, and what it knows of the terminal from its name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/video/terminal/input.h"
#include "platform/video/terminal/probe.h"

namespace {

using namespace platform::video;

// The largest sixel image is kept only from an answer that gives one.
TEST(Probe, KeepsTheLargestImageOnlyWhenKnown) {
    // Each string is a reply to the graphics query: 2 names the sixel size, the next number is the
    // status, and width and height follow on success. Status 3 is a refusal. A status of 0 with
    // nothing after it must leave the same zeros as a refusal.
    struct Case {
        const char* name;
        std::string bytes;
        int width, height;
    } cases[] = {
        {"known", "\x1b[?2;0;1000;1000S", 1000, 1000},
        {"refused", "\x1b[?2;3;0S", 0, 0},
        {"success_without_size", "\x1b[?2;0S", 0, 0},
    };
    for (const Case& c : cases) {
        TermEvent event;
        parse_terminal_input(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(),
                             false, event);
        // Made anew for each case, so the 1000 by 1000 of the first cannot linger in the two that
        // expect zeros.
        TermAbilities abilities;
        // Even a refusal must be recognised as an answer; only the sizes tell it from a useful
        // one.
        EXPECT_TRUE(take_answer(event, abilities)) << c.name;
        EXPECT_EQ(abilities.image_width, c.width) << c.name;
        EXPECT_EQ(abilities.image_height, c.height) << c.name;
    }
}

// Whether a copy sent as OSC 52 reaches the clipboard, from the setting, the
// multiplexer, the terminal's answer (52 among its attributes) and its name.
TEST(Probe, KnowsWhichTerminalsTakeCopies) {
    // A null pointer stands for a variable that is not set at all, as distinct from one set to an
    // empty string.
    struct Case {
        const char* name;
        const char* term;
        const char* term_program;
        const char* kitty_window;  // KITTY_WINDOW_ID
        const char* tmux;          // TMUX
        const char* setting;       // JEUVIE_OSC52
        bool answers_52;           // 52 among the device attributes
        bool takes;
    };
    // The rows fix an order of weight. The setting comes first: "0" refuses although 52 was
    // answered, "1" accepts even under a multiplexer. Next, a multiplexer refuses, whatever the
    // answer or the window variable say. After that, either the answer or the name is enough.
    // "oui" is neither yes nor no, so the name decides as if nothing were set.
    const Case cases[] = {
        {"xterm", "xterm-256color", nullptr, nullptr, nullptr, nullptr, false, false},
        {"xterm_answering_52", "xterm-256color", nullptr, nullptr, nullptr, nullptr, true, true},
        {"xterm_told_yes", "xterm-256color", nullptr, nullptr, nullptr, "1", false, true},
        {"kitty_by_term", "xterm-kitty", nullptr, nullptr, nullptr, nullptr, false, true},
        {"kitty_by_window", "xterm-256color", nullptr, "3", nullptr, nullptr, false, true},
        {"kitty_told_no", "xterm-kitty", nullptr, nullptr, nullptr, "0", true, false},
        {"foot", "foot", nullptr, nullptr, nullptr, nullptr, false, true},
        {"alacritty", "alacritty", nullptr, nullptr, nullptr, nullptr, false, true},
        {"wezterm", "xterm-256color", "WezTerm", nullptr, nullptr, nullptr, false, true},
        {"gnome", "xterm-256color", nullptr, nullptr, nullptr, nullptr, false, false},
        {"iterm2", "xterm-256color", "iTerm.app", nullptr, nullptr, nullptr, false, false},
        {"tmux", "tmux-256color", "tmux", nullptr, "/tmp/tmux-0/default,1,0", nullptr, false, false},
        {"tmux_in_kitty", "tmux-256color", nullptr, "3", "/tmp/tmux-0/default,1,0", nullptr, true,
         false},
        {"screen", "screen", nullptr, nullptr, nullptr, nullptr, false, false},
        {"tmux_told_yes", "screen-256color", nullptr, nullptr, "/tmp/t,1,0", "1", false, true},
        {"unusable_setting", "xterm-kitty", nullptr, nullptr, nullptr, "oui", false, true},
    };
    // The 1 replaces the value left by the case before; null has to go to unsetenv, since setenv
    // needs a real string.
    auto put = [](const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    };
    for (const Case& c : cases) {
        put("TERM", c.term);
        put("TERM_PROGRAM", c.term_program);
        put("KITTY_WINDOW_ID", c.kitty_window);
        put("TMUX", c.tmux);
        put("JEUVIE_OSC52", c.setting);
        // No case sets these two, so they are cleared to keep the environment the tests were
        // started in from tipping a result.
        unsetenv("STY");
        unsetenv("WT_SESSION");
        TermEnvironment env = read_environment();
        TermAbilities abilities;
        abilities.clipboard = c.answers_52;
        EXPECT_EQ(takes_copies(env, abilities), c.takes) << c.name;
        // Only a setting whose first character sorts after '1' is expected back: "oui" whole, but
        // an empty string for "0", "1" and null.
        EXPECT_EQ(env.bad_copies, std::string(c.setting && c.setting[0] > '1' ? c.setting : ""))
            << c.name;
    }
    for (const char* name : {"TERM_PROGRAM", "KITTY_WINDOW_ID", "TMUX", "JEUVIE_OSC52"}) unsetenv(name);
}

// 52 among the device attributes is kept as the terminal's word.
TEST(Probe, KeepsClipboardAccessFromTheAttributes) {
    for (const auto& [bytes, clipboard] :
         {std::pair<std::string, bool>{"\x1b[?65;4;52c", true}, {"\x1b[?65;4c", false}}) {
        TermEvent event;
        parse_terminal_input(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), false,
                             event);
        TermAbilities abilities;
        ASSERT_TRUE(take_answer(event, abilities));
        // The first byte, the escape, is left out so that a failure message prints as text and
        // does not act on the terminal showing it.
        EXPECT_EQ(abilities.clipboard, clipboard) << bytes.substr(1);
    }
}

}  // namespace
