// drawn_text_test: the log of drawn texts, and whether each character still
// shows after what was drawn since.
#include "platform/picture/drawn_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "support/graphics_fixture.h"

namespace {

using platform::drawn_text_log;
using platform::drawn_text_track;
using platform::framebuffer;
using platform::text_char_visible;

// Turns the log on for each test, once the base fixture has set up, and off again before the base
// is torn down, so that no test inherits another's tracking.
class DrawnTextTest : public GraphicsFixture {
  protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        drawn_text_track(true);
    }
    void TearDown() override {
        drawn_text_track(false);
        GraphicsFixture::TearDown();
    }

    // Which characters of the text at (x, y) show: "1" a character, "0" not.
    static std::string shown(int x = 100, int y = 100) {
        // The loop does not stop at the first match, so the latest entry at that corner is the one
        // judged. Only the exact corner matches, not a point within the text.
        const platform::DrawnText* found = nullptr;
        for (const platform::DrawnText& e : drawn_text_log())
            if (e.x == x && e.y == y) found = &e;
        // Kept apart from a row of "0", so that a text missing from the log cannot pass for a
        // hidden one.
        if (!found) return "not logged";
        const platform::DrawnText& e = *found;
        std::string marks;
        for (size_t i = 0; i < std::strlen(e.text); ++i)
            marks += text_char_visible(framebuffer(), e, i) ? '1' : '0';
        return marks;
    }
};

// A grey face with black text on it, as the widgets draw their captions.
void caption(int x, int y, const char* text) {
    // The face goes first or it would cover the text. It allows 8 pixels a character and 4 around:
    // "Oui Non" at (100, 100) gets a bar from (96, 96) to (160, 112).
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    bar(x - 4, y - 4, x + 8 * int(std::strlen(text)) + 4, y + 12);
    setcolor(BLACK);
    outtextxy(x, y, text);
}

// The drawings are lambdas without captures, which turn into plain function pointers; one that
// captured anything would not compile here.
struct AfterCase {
    const char* name;
    void (*after)();  // drawn after caption(100, 100, "Oui Non")
    const char* shown;
};

// Uses WithParamInterface because TestWithParam would bring in a second ::testing::Test base
// beside the fixture's.
class DrawnTextAfter : public DrawnTextTest, public ::testing::WithParamInterface<AfterCase> {};

TEST_P(DrawnTextAfter, ShowsWhileItsPixelsAreOnTheScreen) {
    caption(100, 100, "Oui Non");
    GetParam().after();
    EXPECT_EQ(shown(), GetParam().shown);
}

// Character i fills the columns from 100 + 8i to 107 + 8i, which gives the marks below; the blank
// at index 3 reads "0" in every case.
INSTANTIATE_TEST_SUITE_P(
    Drawings, DrawnTextAfter,
    ::testing::Values(AfterCase{"nothing", [] {}, "1110111"},  // a blank has no pixels of its own
                      AfterCase{"a_bar_over_it",
                                [] {
                                    setfillstyle(SOLID_FILL, BLUE);
                                    bar(90, 90, 200, 120);
                                },
                                "0000000"},
                      AfterCase{"a_bar_over_its_start",
                                [] {
                                    setfillstyle(SOLID_FILL, BLUE);
                                    // Column 123 is the last of the third character, so "Oui" is
                                    // covered whole and "Non", from column 132, is untouched.
                                    bar(90, 90, 123, 120);
                                },
                                "0000111"},
                      AfterCase{"a_bar_of_its_own_colour",
                                [] {
                                    setfillstyle(SOLID_FILL, BLACK);
                                    // The letters' own pixels keep their colour under this bar, so
                                    // looking at them alone would still find the text; what
                                    // surrounds them has to count as well.
                                    bar(90, 90, 200, 120);
                                },
                                "0000000"},
                      AfterCase{"erased_in_the_face_colour",
                                [] {
                                    setcolor(LIGHTGRAY);
                                    // The redraw at the same corner takes the caption's place in
                                    // the log, and its pixels do not stand out from the face.
                                    outtextxy(100, 100, "Oui Non");
                                },
                                "0000000"},
                      AfterCase{"a_line_through_one_letter",
                                [] {
                                    setcolor(RED);
                                    // Column 141 lies in the cell from 140 to 147, index 5, so
                                    // only the "o" is lost.
                                    line(141, 96, 141, 112);
                                },
                                "1110101"},
                      AfterCase{"put_back_after_a_dialog",
                                [] {
                                    // Saved before the dialog is drawn. The area holds the whole
                                    // caption, so putting it back brings every letter back: what
                                    // counts is the pixels there now, not that something once
                                    // covered them.
                                    std::vector<char> saved(imagesize(90, 90, 200, 120));
                                    getimage(90, 90, 200, 120, saved.data());
                                    setfillstyle(SOLID_FILL, CYAN);
                                    bar(80, 80, 210, 130);
                                    outtextxy(120, 104, "Dialogue");
                                    putimage(90, 90, saved.data(), COPY_PUT);
                                },
                                "1110111"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawnTextTest, TheDialogsTextGoesWithTheDialog) {
    caption(100, 100, "Oui");
    std::vector<char> saved(imagesize(90, 90, 200, 120));
    getimage(90, 90, 200, 120, saved.data());
    // The second face runs from (100, 96) to (132, 112) and so paints over "Oui", which was saved
    // just before.
    caption(104, 100, "Non");
    EXPECT_EQ(shown(104), "111");
    putimage(90, 90, saved.data(), COPY_PUT);
    EXPECT_EQ(shown(104), "000") << "Non";
    // A hidden text stays in the log; only its visibility changes, and the first one shows again
    // once its pixels are back.
    ASSERT_EQ(drawn_text_log().size(), 2u);
    EXPECT_STREQ(drawn_text_log()[0].text, "Oui");
    EXPECT_TRUE(text_char_visible(framebuffer(), drawn_text_log()[0], 0));
}

TEST_F(DrawnTextTest, TextPartlyOffTheScreenShowsWhatIsOnIt) {
    setcolor(WHITE);
    outtextxy(-12, 200, "abcd");
    // From x = -12 the cells begin at -12, -4, 4 and 12: the second is cut by the edge and counts
    // as hidden. On the right, from 620, the third covers 636 to 643 and is cut at 639.
    EXPECT_EQ(shown(-12, 200), "0011") << "a cell not wholly on the screen never shows";
    outtextxy(620, 200, "wxyz");
    EXPECT_EQ(shown(620, 200), "1100");
}

TEST_F(DrawnTextTest, TheSameCornerKeepsOnlyTheLatest) {
    setcolor(WHITE);
    outtextxy(10, 10, "Compteur : 1");
    outtextxy(10, 10, "Compteur : 2");
    outtextxy(10, 30, "autre");
    ASSERT_EQ(drawn_text_log().size(), 2u);
    EXPECT_STREQ(drawn_text_log()[0].text, "Compteur : 2");
}

TEST_F(DrawnTextTest, KeepsTheLatestTextsAndCutsLongOnes) {
    setcolor(WHITE);
    // Each x is a corner of its own, so nothing is replaced and the oldest entries have to go.
    // With a limit of n, the kept ones run from x = 300 - n to 299.
    for (int i = 0; i < 300; ++i) outtextxy(i, 0, "x");
    ASSERT_EQ(drawn_text_log().size(), platform::kDrawnTextLimit);
    EXPECT_EQ(drawn_text_log().front().x, 300 - int(platform::kDrawnTextLimit));
    std::string longer(200, 'y');
    outtextxy(0, 100, longer.c_str());
    // The length limit counts characters without the closing zero, as strlen does.
    EXPECT_EQ(std::strlen(drawn_text_log().back().text), platform::kDrawnTextLength);
}

TEST_F(DrawnTextTest, NothingIsKeptUnlessABackendAsks) {
    drawn_text_track(false);
    setcolor(WHITE);
    outtextxy(10, 10, "rien");
    EXPECT_TRUE(drawn_text_log().empty());
    drawn_text_track(true);
    // Logs a text again, so that the empty log after initgraph shows a clearing and not merely
    // that nothing was tracked.
    outtextxy(10, 10, "rien");
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    EXPECT_TRUE(drawn_text_log().empty()) << "a new graphics mode starts on a clear screen";
}

}  // namespace
