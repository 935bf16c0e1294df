// text_test: the masked text field. Edits driven by the simulated mouse and
// the key queue (every key queued before the click, Enter last): what each
// mask takes, the arrows and Delete at both ends, overwrite at the last mask
// position, password stars, keys past 127; the field's pictures pixel by pixel
// (normal look, active look, after an edit, the caret in the middle of one);
// clicks that must not start an edit; the 64-character limits; the pointer
// hidden for the whole edit and shown again after it.
#include "perso/gui_v2/text.h"

#include <gtest/gtest.h>
#include <setjmp.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "perso/mouse_v2.h"
#include "platform/console.h"
#include "platform/picture/framebuffer.h"
#include "platform/graphics.h"
#include "platform/testing.h"
#include "platform/events/input.h"
#include "platform/events/keyboard.h"
#include "support/glyphs.h"
#include "support/widget_fixture.h"

namespace {

constexpr int kLeft = 75, kRight = 77, kDelete = 83, kUp = 72;
constexpr int X = 40, Y = 60;  // the field's corner in every test

// A key as the edit reads it: a plain code, or 0 and a scan code.
struct Key {
    int code;
    bool extended = false;
};
Key ext(int scan) {
    return {scan, true};
}
const Key Left = ext(kLeft), Right = ext(kRight), Del = ext(kDelete), Up = ext(kUp);

void queue(const std::vector<Key>& keys) {
    for (const Key& k : keys) {
        if (k.extended) sim_key(0);
        sim_key(k.code);
    }
}

class TextField : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        platform::key_clear();
        paint_busy_background();
    }
    void TearDown() override {
        platform::key_clear();
        WidgetFixture::TearDown();
    }

    int x2() const { return t.obtenir_x() + t.obtenir_largeur(); }
    int y2() const { return t.obtenir_y() + t.obtenir_hauteur(); }

    // The busy background with the field over it: white box, black outline,
    // `shown` in `colour` from (x1 + 5, y1 + 5), and in black the character
    // cell at `caret` (-1: none).
    Model field(const std::string& shown, int colour, int caret = -1) const {
        Glyphs g(shown);
        int x1 = t.obtenir_x(), y1 = t.obtenir_y(), xr = x2(), yb = y2();
        return [=](int x, int y) {
            if (x < x1 || x > xr || y < y1 || y > yb) return busy(x, y);
            if (x == x1 || x == xr || y == y1 || y == yb) return 0;
            int dx = x - (x1 + 5), dy = y - (y1 + 5);
            if (!g.lit(dx, dy)) return 15;
            return caret >= 0 && dx / 8 == caret ? 0 : colour;
        };
    }

    // Clicks inside with the left button, queues the keys and Enter, edits.
    int16_t edit(const std::vector<Key>& keys) {
        sim_mouse(int16_t(X + 3), int16_t(Y + 3), 1);
        queue(keys);
        sim_key(13);
        return t.clicgauche();
    }

    text t;
};

// --- what the masks take ------------------------------------------------------------------

struct EditCase {
    const char* name;
    const char* mask;
    const char* start;
    std::vector<Key> keys;
    const char* result;
};
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class TextEdits : public TextField, public ::testing::WithParamInterface<EditCase> {};

TEST_P(TextEdits, LeaveTheContentsTheMaskAndKeysMake) {
    const EditCase& c = GetParam();
    t.init(X, Y, c.mask, c.start, 0, 1);
    t.tracer();
    EXPECT_EQ(edit(c.keys), 1);
    EXPECT_STREQ(t.txt, c.result);
    EXPECT_FALSE(platform::key_waiting()) << "the edit ends at the Enter key, the last one queued";
}

const EditCase kEdits[] = {
    {"NinesOverwriteTheLastPosition", "999", "", {{'1'}, {'2'}, {'3'}, {'4'}}, "124"},
    {"NinesRefuseLettersAndSigns", "999", "", {{'a'}, {'-'}, {' '}, {'7'}}, "7"},
    {"LettersRefuseADigitTakeASpace", "AAA", "", {{'5'}, {'x'}, {' '}, {'Y'}}, "x Y"},
    {"SignMaskTakesPlus", "-99", "", {{'+'}, {'1'}, {'2'}}, "+12"},
    {"SignMaskTakesMinus", "-99", "", {{'-'}, {'3'}, {'4'}}, "-34"},
    {"SignMaskTakesADigitFirst", "-99", "", {{'x'}, {'5'}, {'-'}, {'6'}}, "56"},
    {"PointMask", "99.9", "", {{'1'}, {'2'}, {'.'}, {'5'}}, "12.5"},
    {"PointOnlyWhereTheMaskSaysSo", "99.9", "", {{'.'}, {'1'}, {'2'}, {'3'}, {'.'}, {'4'}}, "12.4"},
    {"AnyMaskTakesBangToZAndSpace",
     "XXXXX",
     "",
     {{'!'}, {'{'}, {'~'}, {'z'}, {' '}, {'#'}, {'`'}},
     "!z #`"},
    {"OtherMaskCharactersTakeNothing", "99/99", "", {{'1'}, {'2'}, {'/'}, {'3'}}, "12"},
    {"SeparatorPassedWithRightOnly",
     "99/99",
     "12/34",
     {{'5'}, {'6'}, {'7'}, Right, {'8'}},
     "56/84"},
    {"KeysPast127Ignored", "XXX", "", {{200}, {0x82}, {255}, {'a'}}, "a"},
    {"ControlKeysIgnored", "XXX", "ab", {{8}, {9}, {27}, {'z'}}, "zb"},
    {"EnterAtOnce", "999", "123", {}, "123"},
    {"LeftAtZeroDoesNothing", "XXX", "abc", {Left, {'z'}}, "zbc"},
    {"RightThenLeft", "XXX", "abc", {Right, Right, Left, {'z'}}, "azc"},
    {"RightStopsJustPastTheEnd", "XXXX", "abc", {Right, Right, Right, Right, {'d'}}, "abcd"},
    {"TypingAtTheEndGrows", "XXXXX", "ab", {Right, Right, {'c'}, {'d'}}, "abcd"},
    {"DeleteBlanksAndStepsBack", "XXX", "abc", {Right, Right, Del, {'z'}}, "az "},
    {"DeleteAtZeroStays", "XXX", "abc", {Del, {'z'}}, "zbc"},
    {"DeleteAtZeroBlanks", "XXX", "abc", {Del}, " bc"},
    {"DeletePastTheEndDoesNothing", "XXXX", "abc", {Right, Right, Right, Del, {'d'}}, "abcd"},
    {"DeleteOnEmptyContentsDoesNothing", "XXX", "", {Del, {'a'}}, "a"},
    {"OtherExtendedKeysIgnored", "XXX", "abc", {Up, ext(59), {'z'}}, "zbc"},
    {"ContentsLongerThanTheMask", "9", "abc", {Right, {'1'}, Right, {'2'}}, "abc"},
};

INSTANTIATE_TEST_SUITE_P(Masks, TextEdits, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// --- pictures ---------------------------------------------------------------------------------

TEST_F(TextField, FontDrawsTheTextsTheseTestsUse) {
    EXPECT_TRUE(Glyphs("abc").any());
    EXPECT_TRUE(Glyphs("*").any());
}

TEST_F(TextField, TracerDrawsTheNormalLook) {
    t.init(X, Y, "XXXXXX", "Ab1", 0, 1);
    t.tracer();
    EXPECT_TRUE(screen_matches(field("Ab1", 0)));
}

TEST_F(TextField, PasswordModeShowsAStarACharacter) {
    t.init(X, Y, "XXXXXX", "Ab1", 1, 1);
    t.tracer();
    EXPECT_TRUE(screen_matches(field("***", 0)));
    t.actif();
    EXPECT_TRUE(screen_matches(field("***", 7)));
}

TEST_F(TextField, ActifTurnsTheContentsGrey) {
    t.init(X, Y, "XXXXXX", "Ab1", 0, 1);
    t.tracer();
    t.actif();
    EXPECT_TRUE(screen_matches(field("Ab1", 7)));
}

TEST_F(TextField, AfterAnEditTheNewContentsAreGreyWithNoCaret) {
    t.init(X, Y, "XXXXXX", "Ab1", 0, 1);
    t.tracer();
    ASSERT_EQ(edit({{'w'}, Right, {'x'}, {'y'}, {'z'}}), 1);
    ASSERT_STREQ(t.txt, "wbxyz");
    EXPECT_TRUE(screen_matches(field("wbxyz", 7)));
}

TEST_F(TextField, AfterAPasswordEditFourStarsAreGrey) {
    t.init(X, Y, "XXXXXX", "abc", 1, 1);
    t.tracer();
    ASSERT_EQ(edit({Right, Right, Right, {'d'}}), 1);
    EXPECT_STREQ(t.txt, "abcd");
    EXPECT_TRUE(screen_matches(field("****", 7)));
}

TEST_F(TextField, FieldOfSixtyFourIs522PixelsWide) {
    std::string mask(64, '9');
    t.init(X, Y, mask.c_str(), "", 0, 1);
    EXPECT_EQ(t.obtenir_largeur(), 522);
    EXPECT_EQ(t.obtenir_hauteur(), 17);
    t.tracer();
    EXPECT_TRUE(screen_matches(field("", 0)));
}

TEST_F(TextField, MaskAndContentsOverSixtyFourAreCut) {
    std::string mask(80, 'X'), contents(80, 'q');
    t.init(X, Y, mask.c_str(), contents.c_str(), 0, 1);
    EXPECT_EQ(std::string(t.format), std::string(64, 'X'));
    EXPECT_EQ(std::string(t.txt), std::string(64, 'q'));
    EXPECT_EQ(t.obtenir_largeur(), 522);
}

// --- clicks that start no edit ------------------------------------------------------------

struct Refusal {
    const char* name;
    int dx, dy;  // from the field's corner
    int16_t buttons;
    int16_t sensitive;
};
void PrintTo(const Refusal& c, std::ostream* os) {
    *os << c.name;
}

class TextRefusals : public TextField, public ::testing::WithParamInterface<Refusal> {};

TEST_P(TextRefusals, ReturnZeroDrawNothingReadNoKey) {
    const Refusal& r = GetParam();
    t.init(X, Y, "XXXX", "abc", 0, r.sensitive);
    t.tracer();
    Screen before = screen();
    sim_mouse(int16_t(X + r.dx), int16_t(Y + r.dy), r.buttons);
    sim_key('z');
    sim_key(13);
    EXPECT_EQ(t.clicgauche(), 0);
    EXPECT_TRUE(screen_equals(before));
    EXPECT_STREQ(t.txt, "abc");
    EXPECT_TRUE(platform::key_waiting());
    EXPECT_EQ(sim_mouse_show_level(), 0);
}

const Refusal kRefusals[] = {
    {"LeftOfTheField", -1, 5, 1, 1}, {"RightOfTheField", 8 * 4 + 11, 5, 1, 1},
    {"AboveTheField", 5, -1, 1, 1},  {"BelowTheField", 5, 18, 1, 1},
    {"RightButton", 5, 5, 2, 1},     {"BothButtons", 5, 5, 3, 1},
    {"NoButton", 5, 5, 0, 1},        {"NotSensitive", 5, 5, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Clicks, TextRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextField, EdgesOfTheFieldStartAnEdit) {
    t.init(X, Y, "XXXX", "abc", 0, 1);
    t.tracer();
    for (auto [x, y] : {std::pair{X, Y}, std::pair{x2(), y2()}}) {
        sim_mouse(int16_t(x), int16_t(y), 1);
        sim_key(13);
        EXPECT_EQ(t.clicgauche(), 1) << "at (" << x << ", " << y << ")";
    }
}

TEST_F(TextField, ThePointerComesBackAfterAnEdit) {
    t.init(X, Y, "999", "", 0, 1);
    t.tracer();
    ASSERT_EQ(edit({{'1'}, Left, Del}), 1);
    EXPECT_EQ(sim_mouse_show_level(), 0);
    EXPECT_EQ(CACHE_MOUSE, 0);
}

// --- the caret, seen in the middle of an edit -------------------------------------------
//
// An edit only ends on Enter, which takes the caret away. So the edit runs in a
// child process with keys but no Enter; once they are used up the edit waits
// for a key, a timer stops it there, and the child compares the screen and
// says so through its exit status.

sigjmp_buf waiting_for_key;
void stop_waiting(int) {
    siglongjmp(waiting_for_key, 1);
}

struct CaretCase {
    const char* name;
    const char* mask;
    const char* start;
    int16_t password;
    std::vector<Key> keys;
    const char* shown;  // what the field shows then
    int caret;          // the character cell drawn in black, -1 none
};
void PrintTo(const CaretCase& c, std::ostream* os) {
    *os << c.name;
}

class TextCaret : public TextField, public ::testing::WithParamInterface<CaretCase> {
protected:
    [[noreturn]] void edit_then_look(const CaretCase& c) {
        std::signal(SIGALRM, stop_waiting);
        itimerval after{{0, 0}, {0, 300000}};
        if (sigsetjmp(waiting_for_key, 1) == 0) {
            setitimer(ITIMER_REAL, &after, nullptr);
            sim_mouse(int16_t(X + 3), int16_t(Y + 3), 1);
            queue(c.keys);
            t.clicgauche();
            std::fputs("the edit ended without Enter\n", stderr);
            _exit(2);
        }
        if (sim_mouse_show_level() >= 0) {
            std::fputs("the pointer shows during the edit\n", stderr);
            _exit(3);
        }
        ::testing::AssertionResult same = screen_matches(field(c.shown, 7, c.caret));
        if (!same) {
            std::fprintf(stderr, "%s\n", same.message());
            _exit(1);
        }
        std::fputs("as expected\n", stderr);
        _exit(0);
    }
};

TEST_P(TextCaret, IsTheCharacterAtTheCursorInBlack) {
    const CaretCase& c = GetParam();
    t.init(X, Y, c.mask, c.start, c.password, 1);
    t.tracer();
    EXPECT_EXIT(edit_then_look(c), ::testing::ExitedWithCode(0), "as expected");
}

const CaretCase kCarets[] = {
    {"AtZeroWhenTheEditStarts", "XXXX", "abc", 0, {}, "abc", 0},
    {"NoneOnEmptyContents", "XXXX", "", 0, {}, "", -1},
    {"FollowsTheRightArrow", "XXXX", "abc", 0, {Right}, "abc", 1},
    {"FollowsTheLeftArrow", "XXXX", "abc", 0, {Right, Right, Left}, "abc", 1},
    {"NoneJustPastTheEnd", "XXXX", "abc", 0, {Right, Right, Right}, "abc", -1},
    {"OnTheNextCharacterAfterTyping", "XXXX", "abc", 0, {{'z'}}, "zbc", 1},
    {"StaysOnTheLastMaskPosition", "999", "", 0, {{'1'}, {'2'}, {'3'}}, "123", 2},
    {"StepsBackAfterDelete", "XXXX", "abc", 0, {Right, Right, Del}, "ab ", 1},
    {"IsAStarInPasswordMode", "XXXX", "abc", 1, {Right}, "***", 1},
    {"NoStarJustPastTheEnd", "XXXX", "abc", 1, {Right, Right, Right}, "***", -1},
};

INSTANTIATE_TEST_SUITE_P(Edits, TextCaret, ::testing::ValuesIn(kCarets),
                         [](const auto& info) { return std::string(info.param.name); });

// A close of the window, in a program that asked to be told of closes, ends
// the edit as Enter does, with what was typed, and stays for the program to
// take. In a child, under the alarm: an edit that waits on for Enter never
// ends.
[[noreturn]] void edit_until_close(text& t) {
    std::signal(SIGALRM, stop_waiting);
    itimerval after{{0, 0}, {0, 300000}};
    if (sigsetjmp(waiting_for_key, 1) != 0) {
        std::fputs("the edit waited on for Enter\n", stderr);
        _exit(2);
    }
    setitimer(ITIMER_REAL, &after, nullptr);
    platform::tell_window_close(true);
    platform::input_window_closed();
    kbhit();  // a pump: the machine takes the close
    sim_mouse(int16_t(X + 3), int16_t(Y + 3), 1);
    queue({{'a'}, {'b'}});
    int16_t edited = t.clicgauche();
    if (edited != 1 || std::strcmp(t.txt, "ab") != 0 || !platform::take_window_close()) {
        std::fprintf(stderr, "edited %d, \"%s\", the close no longer waiting\n", edited, t.txt);
        _exit(1);
    }
    std::fputs("as expected\n", stderr);
    _exit(0);
}

TEST_F(TextField, AToldCloseEndsTheEditAsEnterDoes) {
    t.init(X, Y, "XXXX", "", 0, 1);
    t.tracer();
    EXPECT_EXIT(edit_until_close(t), ::testing::ExitedWithCode(0), "as expected");
}

}  // namespace
