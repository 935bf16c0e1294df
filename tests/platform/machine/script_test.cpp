// script: JEUVIE_SCRIPT's lines read into steps, and a script played into a
// program that polls the mouse and the keyboard with no window (video none);
// JEUVIE_SCREENSHOT's last picture. Each test runs in a process of its own
// (CTest), so each reads the settings afresh at its first display service.
#include "platform/machine/script.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "perso/mouse_v2.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "support/capture.h"
#include "support/files.h"
#include "support/shot.h"

namespace {

using platform::ScriptStep;
using Clock = std::chrono::steady_clock;

// An expected step as a plain aggregate, so that the tables below can spell steps in braces.
// Fields the kind has no use for are written 0 and are not compared.
struct Step {
    ScriptStep::Kind kind;
    int a, b;  // move: x, y; buttons: the word; key: the code
    // The sum of the waits on the lines before the step, not the length of the last one.
    long at_ms;
};

// Looks only at the fields that belong to the step's kind, since the parser need not give the
// others a value these tests could state. A kind outside the three falls through to false and
// fails the test.
bool same(const ScriptStep& s, const Step& want) {
    if (s.kind != want.kind || s.at_ms != want.at_ms) return false;
    switch (s.kind) {
        case ScriptStep::move: return s.x == want.a && s.y == want.b;
        case ScriptStep::buttons: return s.word == want.a;
        case ScriptStep::key: return s.code == want.a;
    }
    return false;
}

// n lines "wait ms", then the rest.
std::string waits(int n, long ms, const std::string& rest = "") {
    std::string text;
    for (int i = 0; i < n; ++i) text += "wait " + std::to_string(ms) + "\n";
    return text + rest;
}

// 31 536 000 000 ms, more than 32 bits hold: the L on the first factor makes the whole product be
// worked out in long.
constexpr long kYearMs = 365L * 24 * 3600 * 1000;  // the longest a script may last

struct ParseCase {
    const char* name;
    std::string text;
    std::vector<Step> steps;
};

constexpr auto M = ScriptStep::move;
constexpr auto B = ScriptStep::buttons;
constexpr auto K = ScriptStep::key;

// A mouse line gives two steps, the move and then the button word, which is 0 when left out; a
// click gives three at one time: move, press, release. The last case lands exactly on the limit:
// 14 x 2147483647 = 30 064 771 058, and 1 471 228 942 more makes 31 536 000 000, still accepted.
const ParseCase kParses[] = {
    {"empty", "", {}},
    {"comments and blanks", "# a comment\n\n   \n  # another\r\n", {}},
    {"mouse without buttons", "mouse 10 20", {{M, 10, 20, 0}, {B, 0, 0, 0}}},
    {"mouse with buttons", "mouse 10 20 2", {{M, 10, 20, 0}, {B, 2, 0, 0}}},
    {"click, the left button unless told",
     "click 5 6\nclick 7 8 2",
     {{M, 5, 6, 0}, {B, 1, 0, 0}, {B, 0, 0, 0}, {M, 7, 8, 0}, {B, 2, 0, 0}, {B, 0, 0, 0}}},
    {"waits add up", "wait 100\nkey 13\nwait 50\nwait 25\nkey 27", {{K, 13, 0, 100}, {K, 27, 0, 175}}},
    {"several key codes", "key 0 75", {{K, 0, 0, 0}, {K, 75, 0, 0}}},
    {"type: the rest of the line, blanks kept", "type a b\r\n", {{K, 'a', 0, 0}, {K, ' ', 0, 0}, {K, 'b', 0, 0}}},
    {"waits of a year in all", waits(14, 2147483647, "wait 1471228942\nkey 13"), {{K, 13, 0, kYearMs}}},
};

class ScriptParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ScriptParse, GivesTheStepsInOrder) {
    const ParseCase& c = GetParam();
    std::vector<ScriptStep> steps;
    int bad = 0;
    ASSERT_TRUE(platform::script_parse(c.text, steps, bad)) << "line " << bad;
    // Must stop the test on a mismatch, as the loop below indexes both lists by the parsed one's
    // size.
    ASSERT_EQ(steps.size(), c.steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_TRUE(same(steps[i], c.steps[i])) << "step " << i << " kind " << steps[i].kind
                                                << " at " << steps[i].at_ms;
}

INSTANTIATE_TEST_SUITE_P(Lines, ScriptParse, ::testing::ValuesIn(kParses),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest takes only letters, digits and underscores in a test's
                             // name, so the blanks, commas and colons of the readable names are
                             // replaced. Two names that differ only in such characters would
                             // collide.
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

struct BadCase {
    std::string text;
    int line;
};

class ScriptRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(ScriptRefuses, NamesTheWrongLine) {
    std::vector<ScriptStep> steps;
    int bad = 0;
    EXPECT_FALSE(platform::script_parse(GetParam().text, steps, bad));
    EXPECT_EQ(bad, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Lines, ScriptRefuses,
                         ::testing::Values(BadCase{"jump 1 2", 1}, BadCase{"# ok\nwait", 2},
                                           BadCase{"wait -5", 1}, BadCase{"wait 5 6", 1},
                                           BadCase{"mouse 10", 1}, BadCase{"mouse 1 2 3 4", 1},
                                           BadCase{"mouse 1 2 x", 1}, BadCase{"click 1 2 8", 1},
                                           BadCase{"key", 1}, BadCase{"key 300", 1},
                                           BadCase{"key 65 x", 1}, BadCase{"\ntype", 2},
                                           // Waits past a year, which the clock's nanoseconds
                                           // would no longer hold once 4 300 are added up.
                                           BadCase{waits(15, 2147483647), 15},
                                           BadCase{waits(4300, 2147483647, "key 13\n"), 15},
                                           BadCase{waits(14, 2147483647, "wait 1471228942\nkey 13\nwait 1"),
                                                   17}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A program's loop as the toolkit's programs write it: poll, then sleep.
class ScriptPlayed : public ::testing::Test {
protected:
    // Runs before start() opens the graphics, so that the settings are in place when they are
    // first read. Unsetting the delay scale keeps a value inherited from the caller's environment
    // out of the timed tests.
    void SetUp() override {
        setenv("JEUVIE_VIDEO", "none", 1);
        unsetenv("JEUVIE_DELAY_SCALE");
    }
    // A script that plays nothing gives no input: InitMouse would end the
    // program, as it ends any with no input, so such tests start no mouse.
    void start(const std::string& script, bool mouse = true) {
        // The file is written and named before initgraph, which needs the setting to be there
        // already.
        write_file(folder_ / "script", script);
        setenv("JEUVIE_SCRIPT", (folder_ / "script").c_str(), 1);
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        // A failed assertion here leaves start() only, before the mouse is started; the test that
        // called it goes on.
        ASSERT_EQ(graphresult(), grOk);
        if (mouse) InitMouse();
    }
    // Also runs after a test that has closed the graphics itself, so closegraph is then called a
    // second time.
    void TearDown() override {
        closegraph();
        unsetenv("JEUVIE_SCRIPT");
        unsetenv("JEUVIE_SCREENSHOT");
    }
    TempFolder folder_{"jeuvie-script-"};
};

TEST_F(ScriptPlayed, ThePressAndTheKeysComeInOrderAtTheirTimes) {
    // The times add up from the start: the click falls at 60 ms and the four key codes at 180 ms.
    start("wait 60\nclick 100 50\nwait 120\nkey 0 75\ntype ok\n");
    EXPECT_TRUE(platform::input_available()) << "a script plays the user, even with no window";
    Clock::time_point begun = Clock::now();
    // -1 stands for "not seen yet"; a release that is never seen stays below press_ms and fails
    // the check after the loop.
    long press_ms = -1, release_ms = -1;
    // The first key ends the polling; the five seconds keep a script that plays no key from
    // hanging the test.
    while (kbhit() == 0 && Clock::now() - begun < std::chrono::seconds(5)) {
        EtatMouse();
        long now_ms = long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begun).count());
        if (bouton == 1 && press_ms < 0) {
            press_ms = now_ms;
            EXPECT_EQ(position_x, 100);
            EXPECT_EQ(position_y, 50);
        }
        // A button that is up counts as the release only once the press was seen, since it is up
        // before the click too.
        if (bouton == 0 && press_ms >= 0 && release_ms < 0) release_ms = now_ms;
        delay(5);
    }
    long keys_ms = long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begun).count());
    // 40 and, for the keys, 160 leave 20 ms under the script's 60 and 180, because begun is read
    // only after start() has returned.
    EXPECT_GE(press_ms, 40) << "the press came before its wait was over";
    // The script gives the press and the release the same time, so a program polling every 5 ms
    // would find the button already up if the press did not wait for a query to see it.
    EXPECT_GE(release_ms, press_ms) << "the quick click's press was not held for a query";
    EXPECT_GE(keys_ms, 160);
    // The keys share one time, so they are all waiting when the loop ends. The extended key comes
    // out as two codes, 0 and then 75.
    std::vector<int> codes;
    while (kbhit()) codes.push_back(getch());
    EXPECT_EQ(codes, (std::vector<int>{0, 75, 'o', 'k'}));
}

TEST_F(ScriptPlayed, GetchWaitsForTheScriptsKey) {
    start("wait 80\nkey 27\n");
    Clock::time_point begun = Clock::now();
    EXPECT_EQ(getch(), 27);
    EXPECT_GE(Clock::now() - begun, std::chrono::milliseconds(60));
}

TEST_F(ScriptPlayed, AWrongScriptIsSaidAndPlaysNothing) {
    // Descriptor 2 is the standard error; the capture begins before start() so that what is said
    // while the script is loaded is caught.
    Capture err(2);
    start("wait 10\nfly 3\n", false);
    EXPECT_FALSE(platform::input_available());
    std::string said = err.fin();
    EXPECT_NE(said.find("JEUVIE_SCRIPT="), std::string::npos) << said;
    EXPECT_NE(said.find("ligne 2"), std::string::npos) << said;
}

TEST_F(ScriptPlayed, TheScreenshotHoldsTheLastPicture) {
    std::string png = folder_ / "last.png";
    setenv("JEUVIE_SCREENSHOT", png.c_str(), 1);
    start("", false);
    setfillstyle(SOLID_FILL, YELLOW);
    bar(10, 20, 29, 29);
    // The picture is read back only after the graphics are closed, the point by which the last
    // picture must be in the file.
    closegraph();
    Shot shot;
    ASSERT_TRUE(read_shot(png, shot));
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    // bar includes both its corners: columns 10 to 29 are yellow, and 9 and 30 are the first ones
    // outside.
    EXPECT_EQ(shot.at(10, 20), YELLOW);
    EXPECT_EQ(shot.at(29, 29), YELLOW);
    EXPECT_EQ(shot.at(30, 29), BLACK);
    EXPECT_EQ(shot.at(9, 20), BLACK);
}

}  // namespace
