// changed_areas_test: the rectangles the window sends after a change: a
// cursor's blink, text typed, changes far apart, everything, too many.
#include "platform/video/desktop/changed_areas.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::FrameBuffer;
using platform::video::changed_areas;
using platform::video::kMostAreas;
using platform::video::Rect;

class ChangedAreas : public ::testing::Test {
protected:
    void SetUp() override {
        *before = FrameBuffer{};
        *after = FrameBuffer{};
    }
    void set(int x, int y, uint8_t colour = 15) { after->pixels[y][x] = colour; }
    std::vector<Rect> areas() const { return changed_areas(*before, *after); }

    std::unique_ptr<FrameBuffer> before = std::make_unique<FrameBuffer>();
    std::unique_ptr<FrameBuffer> after = std::make_unique<FrameBuffer>();
};

TEST_F(ChangedAreas, NothingChangedSendsNothing) { EXPECT_TRUE(areas().empty()); }

// The text screen's cursor of row 0, column 3: two underline rows at the
// bottom of its cell (the cells start 40 pixels down).
TEST_F(ChangedAreas, ACursorBlinkIsOneCell) {
    for (int x = 24; x < 32; ++x) set(x, 40 + 13), set(x, 40 + 14);
    EXPECT_EQ(areas(), (std::vector<Rect>{{24, 48, 8, 16}}));
}

TEST_F(ChangedAreas, OnePixelIsItsTile) {
    set(639, 479);
    EXPECT_EQ(areas(), (std::vector<Rect>{{632, 464, 8, 16}}));
}

TEST_F(ChangedAreas, TextTypedOnARowIsOneRectangle) {
    for (int x = 16; x < 16 + 5 * 8; x += 2) set(x, 60);
    EXPECT_EQ(areas(), (std::vector<Rect>{{16, 48, 40, 16}}));
}

TEST_F(ChangedAreas, ChangesFarApartAreSentApart) {
    set(0, 0);
    set(600, 0);
    set(300, 300);
    EXPECT_EQ(areas(), (std::vector<Rect>{{0, 0, 8, 16}, {600, 0, 8, 16}, {296, 288, 8, 16}}));
}

TEST_F(ChangedAreas, RowsOfTheSameColumnsJoinDownwards) {
    for (int y = 10; y < 70; ++y) set(100, y);  // tiles rows 0..4, column 12
    set(140, 20);                                // beside it on row 1: a run of its own
    EXPECT_EQ(areas(), (std::vector<Rect>{{96, 0, 8, 80}, {136, 16, 8, 16}}));
}

TEST_F(ChangedAreas, EverythingIsOneRectangle) {
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) set(x, y, 1);
    EXPECT_EQ(areas(), (std::vector<Rect>{{0, 0, 640, 480}}));
}

TEST_F(ChangedAreas, TooManyBecomeTheOneAroundThem) {
    // A checkerboard of tiles: no two changed tiles touch.
    int count = 0;
    for (int row = 1; row < 20; ++row)
        for (int column = row % 2; column < 60; column += 2, ++count) set(column * 8 + 3, row * 16 + 5);
    ASSERT_GT(count, kMostAreas);
    std::vector<Rect> got = areas();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (Rect{0, 16, 60 * 8, 19 * 16}));
}

}  // namespace
