// sixel_test: the sixel encoder's images read back by libsixel, pixel by
// pixel, and what the images hold besides their pixels.
#include "platform/video/terminal/sixel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/image_terminal.h"

namespace {

using platform::video::encode_sixel;
using platform::video::IndexedPicture;

// The colour is a plain function pointer, so each case can give its picture as a lambda that
// captures nothing. It returns a palette index from 0 to 15, not an RGB value.
struct SixelCase {
    const char* name;
    int width, height;
    uint8_t (*colour)(int x, int y);
};

class SixelRoundTrip : public ::testing::TestWithParam<SixelCase> {};

TEST_P(SixelRoundTrip, ReadsBackAsThePicture) {
    if (!image_terminal_reads_sixel()) GTEST_SKIP() << "libsixel-dev is not installed";
    const SixelCase& c = GetParam();
    std::vector<uint8_t> pixels(size_t(c.width) * c.height);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) pixels[size_t(y) * c.width + x] = c.colour(x, y);
    std::string out;
    // The rows are packed here, so the stride equals the width; ReadsRowsThroughTheStride covers a
    // wider one.
    encode_sixel(IndexedPicture{pixels.data(), c.width, c.height, size_t(c.width)}, out);
    int width = 0, height = 0;
    std::vector<uint8_t> read;
    ASSERT_TRUE(decode_sixel(out, width, height, read));
    // The decoded image may be larger than the picture but not smaller: the loop below reads every
    // picture pixel from it, stepping rows by the decoded width.
    ASSERT_GE(width, c.width);
    ASSERT_GE(height, c.height);
    // Counts every mismatch but describes only the first five, so a badly wrong picture doesn't
    // flood the log.
    int wrong = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (read[size_t(y) * width + x] != pixels[size_t(y) * c.width + x] && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << ", " << y << " is "
                              << int(read[size_t(y) * width + x]) << ", expected "
                              << int(pixels[size_t(y) * c.width + x]);
    EXPECT_EQ(wrong, 0);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pictures, SixelRoundTrip,
    ::testing::Values(
        SixelCase{"one_pixel", 1, 1, [](int, int) { return uint8_t(14); }},
        SixelCase{"black_only", 9, 7, [](int, int) { return uint8_t(0); }},
        // 13 rows: the last band holds one row only.
        SixelCase{"every_colour_in_stripes", 16, 13, [](int x, int) { return uint8_t(x); }},
        SixelCase{"colours_down_the_rows", 5, 16, [](int, int y) { return uint8_t(y); }},
        // Long runs (repeats) between single pixels, and blanks before them.
        SixelCase{"runs_and_dots", 300, 12,
                  [](int x, int y) {
                      // Row 5 has 100 pixels of 1, 50 of 0, a single 15 at x 150, 50 of 0, then 99
                      // of 15.
                      return uint8_t(x == 150 || (y == 5 && x > 200) ? 15 : x < 100 ? 1 : 0);
                  }},
        SixelCase{"checkerboard", 33, 17,
                  [](int x, int y) { return uint8_t((x + y) % 2 ? 7 : 8); }},
        SixelCase{"a_grid_line_and_a_dot", 40, 20,
                  [](int x, int y) {
                      return uint8_t(x == 8 || y == 7 || (x == 20 && y == 15) ? 15 : 0);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sixel, LeavesZeroBitsAloneAndDefinesOnlyTheColoursItUses) {
    std::vector<uint8_t> pixels(10 * 4, 0);
    // Index 13 in rows of 10 is x 3, y 1.
    pixels[13] = 12;
    std::string out;
    encode_sixel(IndexedPicture{pixels.data(), 10, 4, 10}, out);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(out.rfind("\x1bP9;1;0q#", 0), 0u) << "1:1 pixels, zero bits left alone";
    EXPECT_NE(out.find("#0;2;0;0;0"), std::string::npos);
    // Channels are percentages: 33 stands for 0x55 out of 0xFF.
    EXPECT_NE(out.find("#12;2;100;33;33"), std::string::npos);
    for (int c = 1; c < 16; ++c) {
        if (c == 12) continue;
        // The ";2;" keeps colour 1 from matching the "#12" that is rightly there.
        EXPECT_EQ(out.find(std::string("#").append(std::to_string(c)).append(";2;")), std::string::npos) << c;
    }
    EXPECT_EQ(out.substr(out.size() - 2), "\x1b\\");
}

TEST(Sixel, RepeatsGoAsCounts) {
    std::vector<uint8_t> pixels(200 * 6, 15);
    std::string out;
    encode_sixel(IndexedPicture{pixels.data(), 200, 6, 200}, out);
    // Six set pixels in a column give 63, and sixel adds 63 to make it printable: 126, the "~".
    EXPECT_NE(out.find("#15!200~"), std::string::npos) << out;
    EXPECT_LT(out.size(), 40u);
}

TEST(Sixel, ReadsRowsThroughTheStride) {
    if (!image_terminal_reads_sixel()) GTEST_SKIP() << "libsixel-dev is not installed";
    // A 3 x 2 window of a 10-wide picture.
    std::vector<uint8_t> big(10 * 2, 0);
    // The second row starts at 4 + 10 = 14; stepping by the width of 3 would read zeros from index
    // 7.
    big[4] = 2, big[5] = 3, big[6] = 4, big[14] = 5, big[15] = 6, big[16] = 7;
    std::string out;
    encode_sixel(IndexedPicture{big.data() + 4, 3, 2, 10}, out);
    int width = 0, height = 0;
    std::vector<uint8_t> read;
    ASSERT_TRUE(decode_sixel(out, width, height, read));
    EXPECT_EQ(read[0], 2);
    EXPECT_EQ(read[2], 4);
    // Row 1, column 1 of the window, which is big[15].
    EXPECT_EQ(read[size_t(width) + 1], 6);
}

}  // namespace
