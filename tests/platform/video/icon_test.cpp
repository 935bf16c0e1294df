// icon: the program's icon at every installed size, checked pixel by pixel
// against what it must show: light grey grid lines on the four edges and
// between the 4 x 4 squares, all of one thickness; a white cell in each of the
// five live squares (row, column) (0, 1), (1, 2), (2, 0), (2, 1), (2, 2),
// round and clear of the lines from 32 pixels up, the whole square below;
// black everywhere else.
#include "platform/video/icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int kBlack = 0, kGrey = 7, kWhite = 15;
const std::set<std::pair<int, int>> kLive = {{0, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};

struct Picture {
    int size;
    std::vector<uint8_t> pixels;
    int at(int x, int y) const { return pixels[static_cast<size_t>(y) * size + x]; }
};

struct Line {
    int first, last;  // both included
};

// The columns (or rows) that are grey from one edge to the other: the lines.
std::vector<Line> lines(const Picture& p, bool columns) {
    std::vector<Line> runs;
    for (int i = 0; i < p.size; ++i) {
        bool whole = true;
        for (int j = 0; j < p.size && whole; ++j)
            whole = (columns ? p.at(i, j) : p.at(j, i)) == kGrey;
        if (!whole) continue;
        if (!runs.empty() && runs.back().last == i - 1)
            runs.back().last = i;
        else
            runs.push_back({i, i});
    }
    return runs;
}

class Icon : public ::testing::TestWithParam<int> {
  protected:
    Picture picture{GetParam(), platform::icon_pixels(GetParam())};
    int thickness = std::max(1, GetParam() / 32);
    double pitch() const { return (GetParam() - thickness) / 4.0; }  // from one line to the next
};

TEST_P(Icon, HasOnlyBlackGreyAndWhite) {
    ASSERT_EQ(picture.pixels.size(), static_cast<size_t>(GetParam()) * GetParam());
    for (uint8_t c : picture.pixels)
        ASSERT_TRUE(c == kBlack || c == kGrey || c == kWhite) << int(c);
}

TEST_P(Icon, FiveLinesEachWayOfOneThicknessOnTheEdgesAndBetween) {
    for (bool columns : {true, false}) {
        SCOPED_TRACE(columns ? "columns" : "rows");
        std::vector<Line> runs = lines(picture, columns);
        ASSERT_EQ(runs.size(), 5u);
        EXPECT_EQ(runs.front().first, 0);
        EXPECT_EQ(runs.back().last, GetParam() - 1);
        for (size_t k = 0; k < runs.size(); ++k) {
            EXPECT_EQ(runs[k].last - runs[k].first + 1, thickness) << "line " << k;
            if (k == 0) continue;
            int gap = runs[k].first - runs[k - 1].last - 1;  // a square's inside
            EXPECT_GE(gap, pitch() - thickness - 1) << "square " << k - 1;
            EXPECT_LE(gap, pitch() - thickness + 1) << "square " << k - 1;
        }
    }
}

TEST_P(Icon, LiveSquaresHoldAWhiteCellAndTheOthersAreBlack) {
    std::vector<Line> cols = lines(picture, true), rows = lines(picture, false);
    ASSERT_EQ(cols.size(), 5u);
    ASSERT_EQ(rows.size(), 5u);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(testing::Message() << "square (" << r << ", " << c << ")");
            int x1 = cols[c].last + 1, x2 = cols[c + 1].first - 1;
            int y1 = rows[r].last + 1, y2 = rows[r + 1].first - 1;
            int white = 0, area = (x2 - x1 + 1) * (y2 - y1 + 1);
            for (int y = y1; y <= y2; ++y)
                for (int x = x1; x <= x2; ++x) white += picture.at(x, y) == kWhite;
            bool live = kLive.count({r, c}) > 0;
            if (!live) {
                EXPECT_EQ(white, 0);
            } else if (GetParam() < 32) {
                EXPECT_EQ(white, area) << "a small icon's cell fills its square";
            } else {
                // A disc of radius 0.3 of the pitch: about 0.28 of the pitch
                // squared, centred, clear of the lines, as wide as it is high.
                EXPECT_GT(white, 0.2 * pitch() * pitch());
                EXPECT_LT(white, 0.4 * pitch() * pitch());
                EXPECT_EQ(picture.at((x1 + x2) / 2, (y1 + y2) / 2), kWhite);
                for (int x : {x1, x2})
                    for (int y : {y1, y2}) EXPECT_EQ(picture.at(x, y), kBlack) << x << "," << y;
                int across = 0, down = 0;
                for (int x = x1; x <= x2; ++x) across += picture.at(x, (y1 + y2) / 2) == kWhite;
                for (int y = y1; y <= y2; ++y) down += picture.at((x1 + x2) / 2, y) == kWhite;
                EXPECT_LE(std::abs(across - down), 1);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(InstalledSizes, Icon, ::testing::Values(16, 24, 32, 48, 64, 128, 256));

TEST(IconSmall, BelowEightPixelsIsAllBlack) {
    for (int size : {0, 1, 7}) {
        std::vector<uint8_t> pixels = platform::icon_pixels(size);
        EXPECT_EQ(pixels.size(), static_cast<size_t>(size) * size);
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0), static_cast<long>(pixels.size()));
    }
}

}  // namespace
