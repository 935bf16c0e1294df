// terminal_cells_test: the cell updates the backend sends, read back by a
// small model of a terminal: colours, the first picture whole, later ones
// only where they changed, text cells at the picture's origin.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/video/terminal/cells.h"

namespace {

using namespace platform::video;

// --- the cells sent --------------------------------------------------------------------

TEST(Cells, AnsiColoursFollowOurPalette) {
    // The table swaps the red and blue bits: colour 1 is 34 and colour 4 is 31, while 2 and 5 keep
    // their order. Colours 8 to 15 repeat the first eight 60 higher, so 9 is 94.
    const int fg[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(ansi_foreground(c), fg[c]) << c;
        EXPECT_EQ(ansi_background(c), fg[c] + 10) << c;
    }
}

// A model terminal: cursor moves, colours, blanks and upper half blocks.
struct ModelTerminal {
    // Cells lie row by row, so row r, column c is at r * columns + c in both halves.
    int columns, rows;
    std::vector<int> top, bottom;  // -1 never written
    // Until a colour sequence arrives fg and bg are -1, so a cell drawn too early can match no
    // picture.
    int cursor_row = 0, cursor_column = 0, fg = -1, bg = -1;
    int cells_written = 0;

    ModelTerminal(int c, int r) : columns(c), rows(r), top(c * r, -1), bottom(c * r, -1) {}

    // The inverse of the two functions under test, found by search. A code that is no colour, such
    // as 0, gives -1.
    static int colour_of(int code) {
        for (int c = 0; c < 16; ++c)
            if (ansi_foreground(c) == code || ansi_background(c) == code) return c;
        return -1;
    }

    // The cursor doesn't wrap: after the last column it stays past the edge, and another cell
    // fails until a move brings it back. The checks return from here only, so run() goes on.
    void put(int upper, int lower) {
        ASSERT_LT(cursor_column, columns) << "written past the last column";
        ASSERT_LT(cursor_row, rows);
        top[cursor_row * columns + cursor_column] = upper;
        bottom[cursor_row * columns + cursor_column] = lower;
        ++cursor_column;
        ++cells_written;
    }

    void run(const std::string& out) {
        for (size_t i = 0; i < out.size();) {
            if (out.compare(i, 2, "\x1b[") == 0) {
                size_t end = out.find_first_of("Hm", i);
                ASSERT_NE(end, std::string::npos);
                std::string body = out.substr(i + 2, end - i - 2);
                std::vector<int> n;
                // The <= matters for an empty body, which still gives one number, 0. "30;47" gives
                // 30 and then 47, and p = 6 ends the loop.
                for (size_t p = 0; p <= body.size();) {
                    size_t q = body.find(';', p);
                    if (q == std::string::npos) q = body.size();
                    n.push_back(std::atoi(body.substr(p, q - p).c_str()));
                    p = q + 1;
                }
                // Positions are sent from 1 and kept from 0: "5;11" is row 4, column 10.
                if (out[end] == 'H') cursor_row = n[0] - 1, cursor_column = n[1] - 1;
                for (int code : n) {
                    if (out[end] != 'm') break;
                    // 90 to 97 are bright foregrounds, so the second background range starts at
                    // 100.
                    bool background = (code >= 40 && code <= 47) || code >= 100;
                    (background ? bg : fg) = colour_of(code);
                }
                i = end + 1;
            } else if (out[i] == ' ') {
                // A blank shows the background in both halves, whatever the foreground is.
                put(bg, bg);
                i += 1;
            } else if (out.compare(i, 3, "\xE2\x96\x80") == 0) {
                put(fg, bg);
                i += 3;
            } else {
                FAIL() << "unexpected byte " << int(static_cast<unsigned char>(out[i]));
            }
        }
    }

    // A cell row takes two rows of half: with 20 columns, row 3's lower half at column 19 is
    // half[7 * 20 + 19], or 159.
    bool shows(const std::vector<uint8_t>& half) const {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (top[r * columns + c] != half[(2 * r) * columns + c] ||
                    bottom[r * columns + c] != half[(2 * r + 1) * columns + c])
                    return false;
        return true;
    }
};

std::vector<uint8_t> busy_cells(int columns, int rows, int seed) {
    std::vector<uint8_t> half(static_cast<size_t>(columns) * 2 * rows);
    // Neighbours differ by 7 or 8 modulo 16, so none are equal, and another seed from 0 to 15
    // changes every half cell.
    for (size_t k = 0; k < half.size(); ++k) half[k] = uint8_t((k * 7 + k / 3 + seed) % 16);
    return half;
}

TEST(Cells, TheFirstPictureWritesEveryCell) {
    ModelTerminal term(20, 6);
    std::vector<uint8_t> now = busy_cells(20, 6, 0), sent;
    std::string out;
    encode_cells(now, 20, 6, sent, out);
    term.run(out);
    EXPECT_TRUE(term.shows(now));
    EXPECT_EQ(term.cells_written, 20 * 6);
    EXPECT_EQ(sent, now);
}

TEST(Cells, LaterPicturesWriteOnlyTheCellsThatChanged) {
    ModelTerminal term(20, 6);
    std::vector<uint8_t> first = busy_cells(20, 6, 0), sent;
    std::string out;
    encode_cells(first, 20, 6, sent, out);
    term.run(out);

    std::vector<uint8_t> second = first;
    second[2 * 20 + 5] ^= 1;             // row 1's upper half, column 5
    second[(2 * 3 + 1) * 20 + 19] ^= 1;  // row 3's lower half, the last column
    second[(2 * 3 + 1) * 20 + 18] ^= 1;  // and the one before it
    // The model keeps the first picture, so shows() also proves that the cells not sent were
    // already right.
    term.cells_written = 0;
    out.clear();
    encode_cells(second, 20, 6, sent, out);
    term.run(out);
    EXPECT_TRUE(term.shows(second));
    EXPECT_EQ(term.cells_written, 3);

    out.clear();
    encode_cells(second, 20, 6, sent, out);
    EXPECT_TRUE(out.empty());
}

// Half cells fewer than the size says (a caller that took the terminal's
// size for the picture's): nothing is read past them, nothing written.
TEST(Cells, TooFewHalfCellsForTheSizeWriteNothing) {
    // 20 by 6 cells make 240 half cells, where 30 by 8 needs 480. The other seed makes sent differ
    // everywhere, so a partial update would be seen.
    std::vector<uint8_t> now = busy_cells(20, 6, 0), sent = busy_cells(20, 6, 1);
    const std::vector<uint8_t> sent_before = sent;
    std::string out;
    encode_cells(now, 30, 8, sent, out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(sent, sent_before);
}

TEST(Cells, ANewSizeWritesEverythingAgain) {
    std::vector<uint8_t> sent = busy_cells(20, 6, 0);
    std::vector<uint8_t> now = busy_cells(30, 8, 1);
    std::string out;
    ModelTerminal term(30, 8);
    encode_cells(now, 30, 8, sent, out);
    term.run(out);
    EXPECT_TRUE(term.shows(now));
    EXPECT_EQ(term.cells_written, 30 * 8);
}

TEST(Cells, TextCellsGoAsCharactersInTheirColoursAtTheOrigin) {
    std::vector<uint8_t> half(10 * 2 * 2, BLUE), sent;
    std::vector<TextCell> text(10 * 2), sent_text;
    text[10 + 3] = TextCell{U'O', BLACK, LIGHTGRAY};
    text[10 + 4] = TextCell{U'\u00E9', BLACK, LIGHTGRAY};
    std::string out;
    encode_cells(half, text, 10, 2, sent, sent_text, out, CellOrigin{7, 3});
    // The cells start at row 4, column 8 of the terminal (1-based); their
    // row 1, column 3 is the terminal's row 5, column 11.
    EXPECT_EQ(out.rfind("\x1b[4;8H", 0), 0u) << out;
    // The three blanks need no colour because blue is still set from the row above. The two
    // characters share one colour sequence, and the blanks after them set only the background: 3 +
    // 2 + 5 fill the ten columns.
    EXPECT_NE(out.find("\x1b[5;8H   \x1b[30;47mO\xC3\xA9\x1b[44m     "), std::string::npos) << out;
    out.clear();
    encode_cells(half, text, 10, 2, sent, sent_text, out, CellOrigin{7, 3});
    EXPECT_TRUE(out.empty());

    text[10 + 3].code = U'N';
    encode_cells(half, text, 10, 2, sent, sent_text, out, CellOrigin{7, 3});
    EXPECT_EQ(out.find("\x1b[5;11H"), 0u) << out;
    EXPECT_NE(out.find('N'), std::string::npos);
    EXPECT_EQ(out.find("\xC3\xA9"), std::string::npos) << "only the cell that changed";

    out.clear();
    // The half cells haven't changed since they were sent, so it is sent_text that makes this cell
    // go out again.
    text[10 + 3] = TextCell{};  // the half cells show again
    encode_cells(half, text, 10, 2, sent, sent_text, out, CellOrigin{7, 3});
    EXPECT_EQ(out, "\x1b[5;11H\x1b[44m ");
}

}  // namespace
