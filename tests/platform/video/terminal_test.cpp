// terminal_test: the terminal backend's pure parts: the escape-sequence
// parser, the fitting of the screen into a terminal, the shrinking of a game
// picture into half cells, and the cell updates read back by a small model
// of a terminal.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "regle/grille.h"
#include "jeuvie/jeu.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/picture/framebuffer.h"
#include "platform/picture/palette.h"
#include "platform/video/backend.h"
#include "platform/video/terminal/cells.h"
#include "platform/video/terminal/input.h"
#include "platform/video/terminal/probe.h"
#include "platform/video/terminal/scale.h"
#include "platform/video/terminal/signals.h"
#include "support/files.h"
#include "support/graphics_fixture.h"
#include "support/grid.h"
#include "support/picture.h"
#include "support/shot.h"

namespace {

using namespace platform::video;
using platform::FrameBuffer;
using platform::framebuffer;

// --- the parser ------------------------------------------------------------------

struct KeyCase {
    const char* name;
    std::string bytes;
    TermEventKind kind;
    int code;
    size_t used;
};

class ParserTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ParserTable, GivesTheDosCode) {
    const KeyCase& c = GetParam();
    TermEvent event;
    size_t used = parse_terminal_input(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                       c.bytes.size(), true, event);
    EXPECT_EQ(used, c.used);
    EXPECT_EQ(event.kind, c.kind);
    EXPECT_EQ(event.code, c.code);
}

constexpr auto K = TermEventKind::key;
constexpr auto X = TermEventKind::extended;
constexpr auto N = TermEventKind::none;

INSTANTIATE_TEST_SUITE_P(
    Keys, ParserTable,
    ::testing::Values(
        KeyCase{"letter", "a", K, 'a', 1}, KeyCase{"digit", "0", K, '0', 1},
        KeyCase{"blank", " ", K, ' ', 1}, KeyCase{"tilde", "~", K, '~', 1},
        KeyCase{"return", "\r", K, 13, 1}, KeyCase{"linefeed", "\n", K, 13, 1},
        KeyCase{"delete_byte", "\x7f", K, 8, 1}, KeyCase{"backspace", "\b", K, 8, 1},
        KeyCase{"tab", "\t", K, 9, 1}, KeyCase{"ctrl_a", "\x01", K, 1, 1},
        KeyCase{"lone_escape", "\x1b", K, 27, 1}, KeyCase{"escape_then_letter", "\x1bx", K, 27, 1},
        KeyCase{"escape_escape", "\x1b\x1b", K, 27, 1}, KeyCase{"up", "\x1b[A", X, 72, 3},
        KeyCase{"down", "\x1b[B", X, 80, 3}, KeyCase{"right", "\x1b[C", X, 77, 3},
        KeyCase{"left", "\x1b[D", X, 75, 3}, KeyCase{"up_application", "\x1bOA", X, 72, 3},
        KeyCase{"left_application", "\x1bOD", X, 75, 3},
        KeyCase{"ctrl_left", "\x1b[1;5D", X, 75, 6}, KeyCase{"home_csi", "\x1b[H", X, 71, 3},
        KeyCase{"home_ss3", "\x1bOH", X, 71, 3}, KeyCase{"home_vt", "\x1b[1~", X, 71, 4},
        KeyCase{"home_rxvt", "\x1b[7~", X, 71, 4}, KeyCase{"end_csi", "\x1b[F", X, 79, 3},
        KeyCase{"end_ss3", "\x1bOF", X, 79, 3}, KeyCase{"end_vt", "\x1b[4~", X, 79, 4},
        KeyCase{"end_rxvt", "\x1b[8~", X, 79, 4}, KeyCase{"insert", "\x1b[2~", X, 82, 4},
        KeyCase{"delete", "\x1b[3~", X, 83, 4}, KeyCase{"shift_delete", "\x1b[3;2~", X, 83, 6},
        KeyCase{"page_up", "\x1b[5~", X, 73, 4}, KeyCase{"page_down", "\x1b[6~", X, 81, 4},
        KeyCase{"f1", "\x1bOP", X, 59, 3}, KeyCase{"f2", "\x1bOQ", X, 60, 3},
        KeyCase{"f3", "\x1bOR", X, 61, 3}, KeyCase{"f4", "\x1bOS", X, 62, 3},
        KeyCase{"f1_vt", "\x1b[11~", X, 59, 5}, KeyCase{"f4_vt", "\x1b[14~", X, 62, 5},
        KeyCase{"f1_linux", "\x1b[[A", X, 59, 4}, KeyCase{"f5_linux", "\x1b[[E", X, 63, 4},
        KeyCase{"f5", "\x1b[15~", X, 63, 5}, KeyCase{"f6", "\x1b[17~", X, 64, 5},
        KeyCase{"f7", "\x1b[18~", X, 65, 5}, KeyCase{"f8", "\x1b[19~", X, 66, 5},
        KeyCase{"f9", "\x1b[20~", X, 67, 5}, KeyCase{"f10", "\x1b[21~", X, 68, 5},
        KeyCase{"keypad_enter", "\x1bOM", K, 13, 3},
        KeyCase{"f11_kept", "\x1b[23~", TermEventKind::fullscreen, 0, 5},
        KeyCase{"f12_kept", "\x1b[24~", TermEventKind::screenshot, 0, 5},
        KeyCase{"ctrl_p_kept", "\x10", TermEventKind::pause, 0, 1},
        KeyCase{"unknown_csi", "\x1b[99~", N, 0, 5}, KeyCase{"focus_report", "\x1b[I", N, 0, 3},
        KeyCase{"e_acute", "\xc3\xa9", N, 0, 2}, KeyCase{"euro", "\xe2\x82\xac", N, 0, 3},
        KeyCase{"cut_escape_sequence", "\x1b[1", K, 27, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Parser, WaitsForTheRestOfASequence) {
    for (const char* start : {"\x1b", "\x1b[", "\x1b[2", "\x1bO", "\x1b[<0;1", "\xc3", "\x1b[["}) {
        TermEvent event;
        EXPECT_EQ(parse_terminal_input(reinterpret_cast<const unsigned char*>(start),
                                       std::strlen(start), false, event),
                  0u)
            << "after " << std::strlen(start) << " bytes";
    }
}

TEST(Parser, ReadsTheFirstOfSeveralEvents) {
    const std::string bytes = "\x1b[Aq";
    TermEvent event;
    auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    ASSERT_EQ(parse_terminal_input(b, bytes.size(), false, event), 3u);
    EXPECT_EQ(event.code, 72);
    ASSERT_EQ(parse_terminal_input(b + 3, 1, false, event), 1u);
    EXPECT_EQ(event.code, 'q');
}

TEST(Parser, DropsAnOverlongSequenceWhole) {
    std::string bytes = "\x1b[" + std::string(40, '1') + "~";
    TermEvent event;
    size_t used = parse_terminal_input(reinterpret_cast<const unsigned char*>(bytes.data()),
                                       bytes.size(), true, event);
    EXPECT_EQ(event.kind, TermEventKind::none);
    EXPECT_GT(used, 2u);
    EXPECT_LE(used, bytes.size());
}

struct MouseCase {
    const char* bytes;
    int button, column, row;
    bool release;
};

TEST(Parser, ReadsSgrMouseReports) {
    const MouseCase cases[] = {
        {"\x1b[<0;10;5M", 0, 10, 5, false},       {"\x1b[<0;10;5m", 0, 10, 5, true},
        {"\x1b[<2;1;1M", 2, 1, 1, false},         {"\x1b[<1;80;25M", 1, 80, 25, false},
        {"\x1b[<35;200;60M", 35, 200, 60, false}, {"\x1b[<64;3;4M", 64, 3, 4, false},
        {"\x1b[<32;12;7M", 32, 12, 7, false},
    };
    for (const MouseCase& c : cases) {
        TermEvent event;
        size_t length = std::strlen(c.bytes);
        ASSERT_EQ(parse_terminal_input(reinterpret_cast<const unsigned char*>(c.bytes), length,
                                       false, event),
                  length);
        EXPECT_EQ(event.kind, TermEventKind::mouse) << c.bytes + 1;
        EXPECT_EQ(event.button, c.button) << c.bytes + 1;
        EXPECT_EQ(event.column, c.column) << c.bytes + 1;
        EXPECT_EQ(event.row, c.row) << c.bytes + 1;
        EXPECT_EQ(event.release, c.release) << c.bytes + 1;
    }
}

// The terminal's answers to what the backend asks at open.
struct AnswerCase {
    const char* name;
    std::string bytes;
    TermEventKind kind;
    int code, button, column, row;
};

TEST(Parser, ReadsTheTerminalsAnswers) {
    constexpr auto A = TermEventKind::attributes;
    const AnswerCase cases[] = {
        {"xterm_vt340", "\x1b[?63;1;2;4;6;9;15;16;22;28c", A, 1, 0, 0, 0},
        {"no_sixel", "\x1b[?62;22c", A, 0, 0, 0, 0},
        {"vt100", "\x1b[?1;2c", A, 0, 0, 0, 0},
        {"sixel_last", "\x1b[?65;1;9;4c", A, 1, 0, 0, 0},
        {"long_attributes", "\x1b[?65;1;2;6;7;8;9;12;15;16;17;18;21;22;23;24;28;29;4c", A, 1, 0, 0,
         0},
        {"pixel_mouse_reset", "\x1b[?1016;2$y", TermEventKind::mode_state, 1016, 2, 0, 0},
        {"pixel_mouse_unknown", "\x1b[?1016;0$y", TermEventKind::mode_state, 1016, 0, 0, 0},
        {"cell_size", "\x1b[6;13;6t", TermEventKind::cell_size, 0, 0, 6, 13},
        {"largest_image", "\x1b[?2;0;1000;1000S", TermEventKind::graphics_size, 0, 0, 1000, 1000},
        {"largest_image_wide", "\x1b[?2;0;4096;2160S", TermEventKind::graphics_size, 0, 0, 4096,
         2160},
        {"largest_image_refused", "\x1b[?2;3;0S", TermEventKind::graphics_size, 3, 0, 0, 0},
        {"colour_registers", "\x1b[?1;0;256S", TermEventKind::none, 0, 0, 0, 0},
        {"kitty_ok", "\x1b_Gi=31;OK\x1b\\", TermEventKind::kitty_reply, 1, 0, 0, 0},
        {"kitty_refused", "\x1b_Gi=31;EINVAL:unknown\x1b\\", TermEventKind::kitty_reply, 0, 0, 0,
         0},
        {"other_dcs", "\x1bP1$r0m\x1b\\", TermEventKind::none, 0, 0, 0, 0},
        {"osc_with_bel", "\x1b]11;rgb:0000/0000/0000\x07", TermEventKind::none, 0, 0, 0, 0},
    };
    for (const AnswerCase& c : cases) {
        TermEvent event;
        size_t used = parse_terminal_input(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                           c.bytes.size(), false, event);
        EXPECT_EQ(used, c.bytes.size()) << c.name;
        EXPECT_EQ(event.kind, c.kind) << c.name;
        EXPECT_EQ(event.code, c.code) << c.name;
        EXPECT_EQ(event.button, c.button) << c.name;
        EXPECT_EQ(event.column, c.column) << c.name;
        EXPECT_EQ(event.row, c.row) << c.name;
    }
}

// The largest sixel image is kept only from an answer that gives one.
TEST(Probe, KeepsTheLargestImageOnlyWhenKnown) {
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
        TermAbilities abilities;
        EXPECT_TRUE(take_answer(event, abilities)) << c.name;
        EXPECT_EQ(abilities.image_width, c.width) << c.name;
        EXPECT_EQ(abilities.image_height, c.height) << c.name;
    }
}

TEST(Parser, WaitsForTheEndOfAString) {
    const std::string cut = "\x1b_Gi=31;O";
    TermEvent event;
    auto* b = reinterpret_cast<const unsigned char*>(cut.data());
    EXPECT_EQ(parse_terminal_input(b, cut.size(), false, event), 0u);
    EXPECT_EQ(parse_terminal_input(b, cut.size(), true, event), 1u) << "then it was Escape";
    EXPECT_EQ(event.code, 27);
}

// The events of bytes that come in reads of `chunk` bytes, as the backend
// parses them: a sequence cut by a read waits for the next one.
std::vector<TermEvent> stream_events(const std::string& bytes, size_t chunk) {
    TermInputStream stream;
    std::vector<TermEvent> events;
    std::vector<unsigned char> pending;
    for (size_t at = 0; at < bytes.size() || !pending.empty();) {
        if (at < bytes.size()) {
            size_t n = std::min(chunk, bytes.size() - at);
            pending.insert(pending.end(), bytes.begin() + long(at), bytes.begin() + long(at + n));
            at += n;
        }
        bool complete = at == bytes.size();
        for (;;) {
            TermEvent event;
            size_t used = stream.parse(pending.data(), pending.size(), complete, event);
            if (used == 0) break;
            pending.erase(pending.begin(), pending.begin() + long(used));
            if (event.kind != TermEventKind::none) events.push_back(event);
        }
    }
    return events;
}

// Sequences of any length are dropped whole, however the reads cut them:
// only the key after them comes through. Answers to the probe are read
// however many attributes they list, up to what the parser looks at.
TEST(Stream, DropsSequencesOfAnyLengthWholeAndReadsLongAnswers) {
    const std::string x5000(5000, 'x');
    std::string many_attributes = "\x1b[?65";
    for (int i = 0; i < 40; ++i) (many_attributes += ';') += std::to_string(10 + i);
    many_attributes += ";4c";
    std::string endless_params = "\x1b[" + std::string(5000, '1') + "m";
    struct Case {
        const char* name;
        std::string bytes;
        TermEventKind first;  // the first event after the sequence, before the key
    };
    const Case cases[] = {
        {"dcs", "\x1bP" + x5000 + "\x1b\\", TermEventKind::key},
        {"osc_bel", "\x1b]" + x5000 + "\x07", TermEventKind::key},
        {"osc_st", "\x1b]" + x5000 + "\x1b\\", TermEventKind::key},
        {"apc", "\x1b_G" + x5000 + "\x1b\\", TermEventKind::key},
        {"dcs_with_escapes_inside", "\x1bP" + x5000 + "\x1bx\x1b" + x5000 + "\x1b\\",
         TermEventKind::key},
        {"csi", endless_params, TermEventKind::key},
        {"csi_ended_by_escape", "\x1b[" + std::string(5000, '1') + "\x1b[A", TermEventKind::extended},
        {"long_attributes", many_attributes, TermEventKind::attributes},
    };
    for (const Case& c : cases) {
        ASSERT_GT(c.bytes.size(), 64u) << c.name;
        for (size_t chunk : {size_t(1), size_t(7), size_t(512), size_t(4095), size_t(100000)}) {
            std::vector<TermEvent> events = stream_events(c.bytes + "q", chunk);
            std::string where = std::string(c.name) + ", reads of " + std::to_string(chunk);
            ASSERT_FALSE(events.empty()) << where;
            EXPECT_EQ(events.back().kind, TermEventKind::key) << where;
            EXPECT_EQ(events.back().code, 'q') << where;
            size_t expected = c.first == TermEventKind::key ? 1 : 2;
            ASSERT_EQ(events.size(), expected) << where;
            EXPECT_EQ(events.front().kind, c.first) << where;
            if (c.first == TermEventKind::attributes) {
                EXPECT_EQ(events.front().code, 1) << where;
            }
        }
    }
}

// --- fitting -----------------------------------------------------------------------

struct FitCase {
    int columns, rows, cell_w, cell_h;
    int width, height, left, top;
};

TEST(Fit, KeepsTheProportionsAndCentres) {
    const FitCase cases[] = {
        {80, 25, 0, 0, 66, 50, 7, 0},  // the classic terminal: bands left and right
        {200, 60, 0, 0, 160, 120, 20, 0},
        {40, 40, 0, 0, 40, 30, 0, 25},          // taller than wide: bands above and below
        {80, 25, 9, 18, 66, 50, 7, 0},          // told cells of 1:2 pixels, as assumed
        {80, 25, 10, 10, 33, 50, 23, 0},        // square cells: half cells twice as wide as high
        {1000, 400, 0, 0, 640, 480, 180, 160},  // never enlarged
    };
    for (const FitCase& c : cases) {
        TermLayout l = fit_layout(c.columns, c.rows, c.cell_w, c.cell_h);
        SCOPED_TRACE(::testing::Message()
                     << c.columns << " x " << c.rows << " cells " << c.cell_w << "x" << c.cell_h);
        EXPECT_EQ(l.columns, c.columns);
        EXPECT_EQ(l.rows, c.rows);
        EXPECT_EQ(l.width, c.width);
        EXPECT_EQ(l.height, c.height);
        EXPECT_EQ(l.left, c.left);
        EXPECT_EQ(l.top, c.top);
    }
}

TEST(Fit, TinyTerminalsStillGetAPicture) {
    TermLayout l = fit_layout(1, 1, 0, 0);
    EXPECT_GE(l.width, 1);
    EXPECT_GE(l.height, 1);
    EXPECT_LE(l.width, 1);
    EXPECT_LE(l.height, 2);
}

TEST(Fit, CellsMapToTheScreenPixelUnderTheirCentre) {
    TermLayout l = fit_layout(200, 60, 0, 0);  // 4 x 4 pixels a half cell, 20 columns of band
    struct Case {
        int column, row, x, y;
    } cases[] = {
        {21, 1, 2, 4},                      // first picture column, first row: its centre
        {180, 60, 638, 476},                // last picture column, last row
        {100, 30, 318, 236}, {1, 1, 0, 4},  // in the band: clamped to the edge
        {200, 60, 639, 476},
    };
    for (const Case& c : cases) {
        ScreenPoint p = cell_to_screen(l, c.column, c.row);
        EXPECT_EQ(p.x, c.x) << "column " << c.column;
        EXPECT_EQ(p.y, c.y) << "row " << c.row;
    }
}

// --- shrinking a game picture --------------------------------------------------------

// Half cells of a whole terminal, and a PNG of them for a person to look at.
struct HalfCells {
    int columns, rows2;
    std::vector<uint8_t> colour;
    uint8_t at(int i, int j) const { return colour[static_cast<size_t>(j) * columns + i]; }
};

void write_png(const std::string& path, const HalfCells& cells, const std::vector<bool>* wrong) {
    constexpr int kZoom = 6;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, cells.columns * kZoom, cells.rows2 * kZoom, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(cells.columns) * kZoom * 3);
    for (int y = 0; y < cells.rows2 * kZoom; ++y) {
        for (int x = 0; x < cells.columns * kZoom; ++x) {
            size_t k = static_cast<size_t>(y / kZoom) * cells.columns + x / kZoom;
            uint32_t rgb = wrong ? ((*wrong)[k] ? 0xFF0000 : 0x000000)
                                 : platform::palette_rgb(cells.colour[k]);
            row[x * 3] = png_byte(rgb >> 16), row[x * 3 + 1] = png_byte(rgb >> 8),
                    row[x * 3 + 2] = png_byte(rgb);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

class GamePicture : public GraphicsFixture {
  protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        if (HasFatalFailure()) return;
        InitGrille(table);
    }

    void draw(std::initializer_list<int> live) {
        for (int b : live) table[b] = 1;
        TracerGrille(table);
        TracerVie(table);
    }

    // The whole terminal's half cells: the picture's, and the band black.
    HalfCells shrink(int columns, int rows) {
        layout = fit_layout(columns, rows, 0, 0);
        std::vector<uint8_t> picture;
        shrink_picture(framebuffer(), layout, picture);
        EXPECT_EQ(picture.size(), size_t(layout.width) * 2 * layout.cell_rows());
        HalfCells cells{columns, 2 * rows, std::vector<uint8_t>(size_t(columns) * 2 * rows, BLACK)};
        for (int j = 0; j < 2 * layout.cell_rows(); ++j)
            for (int i = 0; i < layout.width; ++i)
                cells.colour[size_t(2 * layout.first_row() + j) * columns + layout.left + i] =
                    picture[size_t(j) * layout.width + i];
        return cells;
    }

    // The screen rectangle half cell (i, j) of the picture covers.
    struct Block {
        int x0, x1, y0, y1;  // x0 <= x < x1
        bool holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    };
    Block block(int i, int j) const {
        return Block{i * 640 / layout.width, (i + 1) * 640 / layout.width, j * 480 / layout.height,
                     (j + 1) * 480 / layout.height};
    }

    // The terminal's half cell (column, half row) that shows screen pixel (x, y).
    std::pair<int, int> half_cell_of(int x, int y) const {
        int i = 0, j = 0;
        while (block(i, 0).x1 <= x) ++i;
        while (block(0, j).y1 <= y) ++j;
        return {layout.left + i, 2 * layout.first_row() + layout.half_offset() + j};
    }

    static bool crosses_grid_line(const Block& b) {
        for (int k = 0; k <= 39; ++k) {
            int x = 8 + 16 * k;
            if (x >= b.x0 && x < b.x1 && b.y1 > 7 && b.y0 <= 471) return true;
        }
        for (int k = 0; k <= 29; ++k) {
            int y = 7 + 16 * k;
            if (y >= b.y0 && y < b.y1 && b.x1 > 9 && b.x0 <= 631) return true;
        }
        return false;
    }

    bool holds_live_centre(const Block& b) const {
        for (int i = 0; i < 1131; ++i)
            if (table[i] && b.holds(16 + 16 * (i % 39), 15 + 16 * (i / 39))) return true;
        return false;
    }

    // A white pixel that is no grid line's: part of a live cell's circle.
    static bool holds_circle_pixel(const Block& b) {
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                bool on_line = (x >= 8 && x <= 632 && (x - 8) % 16 == 0 && y >= 7 && y <= 471) ||
                               (y >= 7 && y <= 471 && (y - 7) % 16 == 0 && x >= 9 && x <= 631);
                if (framebuffer().pixels[y][x] == WHITE && !on_line) return true;
            }
        return false;
    }

    // Compares every half cell of the terminal with a model; on a mismatch
    // writes the picture and the cells that differ.
    void expect_cells(const HalfCells& cells, const std::function<int(const Block&)>& model,
                      const std::string& name) {
        std::vector<bool> wrong(cells.colour.size(), false);
        int mismatches = 0;
        for (int j = 0; j < cells.rows2; ++j)
            for (int i = 0; i < cells.columns; ++i) {
                int pi = i - layout.left, pj = j - layout.top;
                bool inside = pi >= 0 && pi < layout.width && pj >= 0 && pj < layout.height;
                int expected = inside ? model(block(pi, pj)) : BLACK;
                if (cells.at(i, j) == expected) continue;
                if (++mismatches <= 5)
                    ADD_FAILURE() << name << ": half cell (" << i << ", " << j << ") is "
                                  << int(cells.at(i, j)) << ", expected " << expected;
                wrong[static_cast<size_t>(j) * cells.columns + i] = true;
            }
        EXPECT_EQ(mismatches, 0) << name;
        if (mismatches == 0) return;
        write_png(output_path(name + "_actual.png"), cells, nullptr);
        write_png(output_path(name + "_difference.png"), cells, &wrong);
    }

    int16_t table[1131];
    TermLayout layout;
};

// Neighbours across, down and diagonally, the four corners and an edge.
const std::initializer_list<int> kPattern = {565, 566, 567,  604,  526, 643, 683,
                                             0,   38,  1092, 1130, 20,  21,  59};

TEST_F(GamePicture, EveryLiveCellIsAWhiteDotOnADarkGridIn80x25) {
    draw(kPattern);
    HalfCells cells = shrink(80, 25);
    expect_cells(
        cells,
        [&](const Block& b) {
            if (holds_live_centre(b)) return int(WHITE);
            return crosses_grid_line(b) ? int(DARKGRAY) : int(BLACK);
        },
        "game_80x25");
}

TEST_F(GamePicture, MarksAreDotsAndLinesDarkGreyIn120x40) {
    draw(kPattern);
    HalfCells cells = shrink(120, 40);
    expect_cells(
        cells,
        [&](const Block& b) {
            if (holds_live_centre(b)) return int(WHITE);
            return crosses_grid_line(b) ? int(DARKGRAY) : int(BLACK);
        },
        "game_120x40");
}

TEST_F(GamePicture, MarksAreCirclesInsideTheSquaresIn200x60) {
    draw(kPattern);
    HalfCells cells = shrink(200, 60);
    expect_cells(
        cells,
        [&](const Block& b) {
            if (crosses_grid_line(b)) return int(DARKGRAY);
            return holds_circle_pixel(b) ? int(WHITE) : int(BLACK);
        },
        "game_200x60");
}

// A live cell shares its terminal cells with grid lines; white next to light
// grey, which most palettes show nearly alike, would hide it. At each size
// no cell pairs the two, and every live cell's centre shows white where the
// empty grid shows none.
TEST_F(GamePicture, LiveCellsStandOutOfTheGridAtEverySize) {
    for (auto [columns, rows] : {std::pair{80, 25}, {120, 40}, {200, 60}}) {
        SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
        draw({});
        HalfCells empty = shrink(columns, rows);
        draw(kPattern);
        HalfCells live = shrink(columns, rows);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                std::set<int> halves{live.at(column, 2 * row), live.at(column, 2 * row + 1)};
                ASSERT_FALSE(halves.count(WHITE) && halves.count(LIGHTGRAY))
                    << "cell " << column << ", " << row << ": white on light grey";
            }
        // The half cells that show the box of a cell's circle.
        for (int b : kPattern) {
            int x = 16 + 16 * (b % 39), y = 15 + 16 * (b / 39);
            auto [i0, j0] = half_cell_of(x - 5, y - 5);
            auto [i1, j1] = half_cell_of(x + 5, y + 5);
            int white_live = 0, white_empty = 0;
            for (int j = j0; j <= j1; ++j)
                for (int i = i0; i <= i1; ++i)
                    white_live += live.at(i, j) == WHITE, white_empty += empty.at(i, j) == WHITE;
            EXPECT_GT(white_live, 0) << "live cell " << b;
            EXPECT_EQ(white_empty, 0) << "empty cell " << b;
        }
        InitGrille(table);
    }
}

TEST_F(GamePicture, AllCellsLiveGiveOneDistinctDotEachIn80x25) {
    std::vector<int> all(1131);
    for (int i = 0; i < 1131; ++i) table[i] = 1;
    TracerGrille(table);
    TracerVie(table);
    HalfCells cells = shrink(80, 25);
    std::set<std::pair<int, int>> white;
    for (int j = 0; j < cells.rows2; ++j)
        for (int i = 0; i < cells.columns; ++i)
            if (cells.at(i, j) == WHITE) white.insert({i, j});
    EXPECT_EQ(white.size(), 1131u);
}

TEST_F(GamePicture, AnEmptyGridHasNoWhiteAt80x25) {
    draw({});
    HalfCells cells = shrink(80, 25);
    for (uint8_t c : cells.colour) ASSERT_NE(c, WHITE);
}

// Features a plain sample of the block's centre would lose or blur.
TEST(Shrink, KeepsSmallAndThinFeatures) {
    struct Case {
        const char* name;
        void (*draw)();
        int x, y;  // a screen pixel of the half cell looked at
        int expected;
    } cases[] = {
        {"single pixel", [] { putpixel(301, 203, LIGHTGREEN); }, 301, 203, LIGHTGREEN},
        {"thin red line dimmed twice",
         [] {
             setcolor(LIGHTRED);
             line(100, 50, 400, 50);
         },
         250, 50, RED},
        {"large blue area",
         [] {
             setfillstyle(SOLID_FILL, BLUE);
             bar(100, 100, 300, 300);
         },
         200, 200, BLUE},
        {"small ring becomes a dot",
         [] {
             setcolor(YELLOW);
             circle(403, 403, 3);
         },
         403, 403, YELLOW},
        {"nothing stays black", [] {}, 320, 240, BLACK},
    };
    setenv("JEUVIE_VIDEO", "none", 1);
    for (const Case& c : cases) {
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        c.draw();
        TermLayout l = fit_layout(80, 25, 0, 0);
        std::vector<uint8_t> cells;
        shrink_picture(framebuffer(), l, cells);
        int i = c.x * l.width / 640, j = c.y * l.height / 480;
        // The block formula rounds down at both ends: find the one that holds x, y.
        while ((i + 1) * 640 / l.width <= c.x) ++i;
        while (i * 640 / l.width > c.x) --i;
        while ((j + 1) * 480 / l.height <= c.y) ++j;
        while (j * 480 / l.height > c.y) --j;
        EXPECT_EQ(cells[static_cast<size_t>(l.half_offset() + j) * l.width + i], c.expected)
            << c.name;
        closegraph();
    }
}

// --- the cells sent --------------------------------------------------------------------

TEST(Cells, AnsiColoursFollowOurPalette) {
    const int fg[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(ansi_foreground(c), fg[c]) << c;
        EXPECT_EQ(ansi_background(c), fg[c] + 10) << c;
    }
}

// A model terminal: cursor moves, colours, blanks and upper half blocks.
struct ModelTerminal {
    int columns, rows;
    std::vector<int> top, bottom;  // -1 never written
    int cursor_row = 0, cursor_column = 0, fg = -1, bg = -1;
    int cells_written = 0;

    ModelTerminal(int c, int r) : columns(c), rows(r), top(c * r, -1), bottom(c * r, -1) {}

    static int colour_of(int code) {
        for (int c = 0; c < 16; ++c)
            if (ansi_foreground(c) == code || ansi_background(c) == code) return c;
        return -1;
    }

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
                for (size_t p = 0; p <= body.size();) {
                    size_t q = body.find(';', p);
                    if (q == std::string::npos) q = body.size();
                    n.push_back(std::atoi(body.substr(p, q - p).c_str()));
                    p = q + 1;
                }
                if (out[end] == 'H') cursor_row = n[0] - 1, cursor_column = n[1] - 1;
                for (int code : n) {
                    if (out[end] != 'm') break;
                    bool background = (code >= 40 && code <= 47) || code >= 100;
                    (background ? bg : fg) = colour_of(code);
                }
                i = end + 1;
            } else if (out[i] == ' ') {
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
    text[10 + 3] = TextCell{};  // the half cells show again
    encode_cells(half, text, 10, 2, sent, sent_text, out, CellOrigin{7, 3});
    EXPECT_EQ(out, "\x1b[5;11H\x1b[44m ");
}

// --- the backend -------------------------------------------------------------------------

TEST(Backend, DoesNotOpenWithoutATerminal) {
    if (isatty(STDOUT_FILENO)) GTEST_SKIP() << "standard output is a terminal";
    std::unique_ptr<Backend> terminal = make_terminal();
    ASSERT_NE(terminal, nullptr);
    EXPECT_FALSE(terminal->open(""));
}

}  // namespace

// --- driven from tests/system/terminal_tmux_test.sh --------------------------------------
// These run only inside tmux, when the script names their files.

// Reads the colours of a `tmux capture-pane -e -p` dump back into half cells.
HalfCells read_capture(const std::string& dump, int columns, int rows) {
    HalfCells cells{columns, 2 * rows,
                    std::vector<uint8_t>(static_cast<size_t>(columns) * 2 * rows, 0)};
    int fg = BLACK, bg = BLACK, row = 0, column = 0;
    auto set = [&](int top, int bottom) {
        if (row >= rows || column >= columns) return;
        cells.colour[static_cast<size_t>(2 * row) * columns + column] = uint8_t(top);
        cells.colour[static_cast<size_t>(2 * row + 1) * columns + column] = uint8_t(bottom);
        ++column;
    };
    auto colour_of = [](int code) {
        for (int c = 0; c < 16; ++c)
            if (ansi_foreground(c) == code || ansi_background(c) == code) return c;
        return int(BLACK);
    };
    for (size_t i = 0; i < dump.size();) {
        if (dump.compare(i, 2, "\x1b[") == 0) {
            size_t end = dump.find('m', i);
            if (end == std::string::npos) break;
            std::vector<int> codes;
            std::string body = dump.substr(i + 2, end - i - 2);
            for (size_t p = 0; p <= body.size();) {
                size_t q = body.find(';', p);
                if (q == std::string::npos) q = body.size();
                codes.push_back(std::atoi(body.substr(p, q - p).c_str()));
                p = q + 1;
            }
            for (size_t k = 0; k < codes.size(); ++k) {
                int code = codes[k];
                if (code == 0)
                    fg = bg = BLACK;
                else if (code == 39)
                    fg = BLACK;
                else if (code == 49)
                    bg = BLACK;
                else if ((code == 38 || code == 48) && k + 2 < codes.size() && codes[k + 1] == 5) {
                    (code == 38 ? fg : bg) = codes[k + 2] & 15;
                    k += 2;
                } else if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97))
                    fg = colour_of(code);
                else if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107))
                    bg = colour_of(code);
            }
            i = end + 1;
        } else if (dump[i] == '\n') {
            ++row, column = 0, ++i;
        } else if (dump.compare(i, 3, "\xE2\x96\x80") == 0) {
            set(fg, bg), i += 3;
        } else {
            set(bg, bg), ++i;
        }
    }
    return cells;
}

// JEUVIE_CAPTURE: the pane while the game shows its start pattern;
// JEUVIE_CAPTURE_TRACE: the game's JEUVIE_TRACE file, whose first line it is;
// JEUVIE_CAPTURE_SIZE: the pane's columns and rows, "80x25" when unset
// (sizes where marks are dots: from 40 x 15 to about 140 x 45).
TEST_F(GamePicture, TmuxCaptureShowsTheGridAndTheStartPattern) {
    const char* capture = std::getenv("JEUVIE_CAPTURE");
    const char* trace = std::getenv("JEUVIE_CAPTURE_TRACE");
    if (!capture || !trace) GTEST_SKIP() << "run by tests/system/terminal_tmux_test.sh";
    std::string first = read_file(trace);
    first = first.substr(0, first.find('\n'));
    ASSERT_FALSE(first.empty()) << "no picture in " << trace;
    for (int b : cells_of(first)) {
        ASSERT_TRUE(b >= 0 && b < 1131);
        table[b] = 1;
    }
    int columns = 80, rows = 25;
    if (const char* size = std::getenv("JEUVIE_CAPTURE_SIZE")) {
        ASSERT_EQ(std::sscanf(size, "%dx%d", &columns, &rows), 2);
    }
    layout = fit_layout(columns, rows, 0, 0);
    // Lines are dark grey wherever the picture is halved or more.
    int line = layout.width * 2 <= 640 || layout.height * 2 <= 480 ? DARKGRAY : WHITE;
    HalfCells cells = read_capture(read_file(capture), columns, rows);
    expect_cells(
        cells,
        [&](const Block& b) {
            if (holds_live_centre(b)) return int(WHITE);
            return crosses_grid_line(b) ? line : int(BLACK);
        },
        "tmux_" + std::to_string(columns) + "x" + std::to_string(rows));
}

void log_line(FILE* log, const char* format, int a, int b = 0, int c = 0) {
    std::fprintf(log, format, a, b, c);
    std::fputc('\n', log);
    std::fflush(log);
}

// JEUVIE_KEYS_LOG: in graphics mode, writes each key code getch gives and
// each change of the mouse buttons; 'd' times a delay of 200 ms, 'x' ends
// the program with status 3 in graphics mode, 'q' leaves.
TEST(Driver, ReportsKeysAndMouse) {
    const char* path = std::getenv("JEUVIE_KEYS_LOG");
    if (!path) GTEST_SKIP() << "run by tests/system/terminal_tmux_test.sh";
    FILE* log = std::fopen(path, "w");
    ASSERT_NE(log, nullptr);
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    log_line(log, "ready %d", 0);
    REGPACK r{};
    r.r_ax = 0, intr(0x33, &r);
    r.r_ax = 1, intr(0x33, &r);
    int buttons = 0;
    for (bool done = false; !done;) {
        while (kbhit()) {
            int code = getch();
            if (code == 0)
                log_line(log, "key 0 %d", getch());
            else
                log_line(log, "key %d", code);
            done = done || code == 'q';
            if (code == 'x') std::exit(3);
            if (code == 'd') {
                auto start = std::chrono::steady_clock::now();
                delay(200);
                auto took = std::chrono::steady_clock::now() - start;
                log_line(log, "delay %d",
                         int(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
            }
        }
        r = REGPACK{};
        r.r_ax = 3;
        intr(0x33, &r);
        if (r.r_bx != buttons) log_line(log, "buttons %d at %d %d", r.r_bx, r.r_cx, r.r_dx);
        buttons = r.r_bx;
    }
    closegraph();
    std::fclose(log);
}

// JEUVIE_CUT_IMAGE: Ctrl+C as a sixel image is on its way. The terminal
// throws away what it had not read yet, so the image's string stays open;
// the signal's end must still leave the screen as a normal end does. Writes
// "ready" to the file named, then waits for the signal.
TEST(Driver, EndsByCtrlCWithAnImageCutOff) {
    const char* path = std::getenv("JEUVIE_CUT_IMAGE");
    if (!path) GTEST_SKIP() << "run by tests/system/terminal_tmux_test.sh";
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    setcolor(WHITE);
    rectangle(8, 7, 632, 471);
    delay(0);
    constexpr char kCut[] = "\x1bP9;1;0q#15;2;100;100;100#15~~~~";
    platform::video::terminal_write(kCut, sizeof kCut - 1);
    FILE* log = std::fopen(path, "w");
    ASSERT_NE(log, nullptr);
    log_line(log, "ready %d", 0);
    std::fclose(log);
    for (;;) pause();
}

// --- driven from tests/system/terminal_xterm_test.sh -------------------------------------
// A screenshot of xterm showing sixel images, against what must be shown.

// Where the picture sits in the shot and how many pixels differ; on a
// difference, the picture expected and the shot's own are written out.
void expect_shot_shows(const Shot& shot, const std::vector<uint8_t>& expected, const char* name) {
    ShotPlace place = find_picture(shot, expected);
    ASSERT_GE(place.x, 0) << "the shot is smaller than the picture";
    std::vector<uint8_t> shown(expected.size());
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            shown[size_t(y) * 640 + x] = shot.at(place.x + x, place.y + y);
    EXPECT_TRUE(SamePicture(shown, expected, name)) << "picture at " << place.x << ", " << place.y;
}

// JEUVIE_XTERM_SHOT: xterm while the game shows a generation, at its real
// pixel size; JEUVIE_CAPTURE_TRACE: the game's trace; JEUVIE_CAPTURE_LINE:
// the generation's line in it, 1 (the start pattern) when unset. The
// expected picture is the grid and those cells as drawn for the window.
TEST_F(GamePicture, XtermShotShowsTheGameAtItsRealPixels) {
    const char* path = std::getenv("JEUVIE_XTERM_SHOT");
    const char* trace = std::getenv("JEUVIE_CAPTURE_TRACE");
    if (!path || !trace) GTEST_SKIP() << "run by tests/system/terminal_xterm_test.sh";
    const char* line = std::getenv("JEUVIE_CAPTURE_LINE");
    std::vector<std::string> lines = read_lines(trace);
    size_t wanted = line ? size_t(std::atoi(line)) : 1;
    ASSERT_GE(lines.size(), wanted) << "no such picture in " << trace;
    std::string first = lines[wanted - 1];
    ASSERT_FALSE(first.empty()) << "no picture in " << trace;
    for (int b : cells_of(first)) {
        ASSERT_TRUE(b >= 0 && b < 1131);
        table[b] = 1;
    }
    TracerGrille(table);
    TracerVie(table);
    Shot shot;
    ASSERT_TRUE(read_shot(path, shot)) << path;
    expect_shot_shows(shot, snapshot(), "xterm_game");
}

// JEUVIE_XTERM_SHOT: xterm showing the gallery's greeting;
// JEUVIE_WINDOW_SHOT: the window showing it, cut to its 640 x 480 pixels.
TEST(GalleryPicture, XtermShotShowsTheGreetingAsTheWindowDoes) {
    const char* path = std::getenv("JEUVIE_XTERM_SHOT");
    const char* window = std::getenv("JEUVIE_WINDOW_SHOT");
    if (!path || !window) GTEST_SKIP() << "run by tests/system/terminal_xterm_test.sh";
    Shot shot, in_window;
    ASSERT_TRUE(read_shot(path, shot)) << path;
    ASSERT_TRUE(read_shot(window, in_window)) << window;
    ASSERT_EQ(in_window.width, 640);
    ASSERT_EQ(in_window.height, 480);
    // The greeting's grey face, where the gallery puts it, in the window.
    for (int y : {230, 260})
        for (int x : {170, 250, 450}) ASSERT_EQ(in_window.at(x, y), LIGHTGRAY) << x << ", " << y;
    expect_shot_shows(shot, in_window.colour, "xterm_gallery");
}
