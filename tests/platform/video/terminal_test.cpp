// terminal_test: the terminal backend whole: it does not open without a
// terminal; and the checks tests/system/terminal_tmux_test.sh and
// terminal_xterm_test.sh run inside a real terminal, by name, with this
// program as their driver: the game's picture in a tmux pane, keys and the
// mouse as getch and the driver report them, Ctrl+C with an image cut off,
// and xterm's sixel pictures against the window's; and, for
// tests/system/editeur_petit_terminal_test.sh, the editor's cells in a pane.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "regle/grille.h"
#include "jeuvie/jeu.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/video/backend.h"
#include "platform/video/terminal/cells.h"
#include "platform/video/terminal/grid.h"
#include "platform/video/terminal/scale.h"
#include "platform/video/terminal/signals.h"
#include "support/files.h"
#include "support/grid.h"
#include "support/picture.h"
#include "support/shot.h"
#include "support/terminal_picture.h"

namespace {

using namespace platform::video;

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

// JEUVIE_EDITOR_CAPTURE: the pane (capture-pane -e -p -N) while the editor
// shows the cells of JEUVIE_EDITOR_CELLS (the game's list, as it saved
// them), the cursor on an empty cell and the pointer off the board;
// JEUVIE_CAPTURE_SIZE: the pane's size.
// Where the grid's cells are one half cell each (80 x 25), every cell of the
// board is read back: white where live, never white elsewhere. Larger, the
// picture is today's: each live cell is one white dot, in the half cell
// under its centre, and the board holds no other white.
// The half cell of `size` across `screen` pixels that holds pixel p.
int block_of(int p, int size, int screen) {
    int i = p * size / screen;
    while ((i + 1) * screen / size <= p) ++i;
    while (i * screen / size > p) --i;
    return i;
}

TEST(EditorPicture, TmuxCaptureShowsEachLiveCellAsAMarkOfItsOwn) {
    const char* capture = std::getenv("JEUVIE_EDITOR_CAPTURE");
    const char* list = std::getenv("JEUVIE_EDITOR_CELLS");
    if (!capture || !list) GTEST_SKIP() << "run by tests/system/editeur_petit_terminal_test.sh";
    int columns = 80, rows = 25;
    if (const char* size = std::getenv("JEUVIE_CAPTURE_SIZE")) {
        ASSERT_EQ(std::sscanf(size, "%dx%d", &columns, &rows), 2);
    }
    constexpr platform::CellGrid board{4, 24, 12, 39, 29};  // the editor's
    std::vector<bool> live(39 * 29, false);
    for (int c : cells_of(read_file(list))) {
        ASSERT_TRUE(c >= 0 && c < 39 * 29);
        live[size_t(c)] = true;
    }
    TermLayout layout = widen_for_grid(fit_layout(columns, rows, 0, 0), board);
    GridPlace place = place_grid(layout, board);
    HalfCells cells = read_capture(read_file(capture), columns, rows);
    auto shown = [&](int column, int half_row) {
        return cells.at(layout.left + column, 2 * layout.first_row() + half_row);
    };
    int marks = 0, want = 0;
    for (int r = 0; r < 29; ++r)
        for (int c = 0; c < 39; ++c) {
            bool alive = live[size_t(r) * 39 + c];
            want += alive;
            int i = place.column + c, j = place.half_row + r;
            if (!place.shown()) {  // the half cell under the circle's centre
                i = block_of(4 + 12 * c + 6, layout.width, 640);
                j = block_of(24 + 12 * r + 6, layout.height, 480) + layout.half_offset();
            }
            EXPECT_EQ(shown(i, j) == WHITE, alive) << "cell " << c << ", " << r << " ("
                                                   << r * 39 + c << ") shows " << int(shown(i, j));
        }
    // No white on the board but the live cells' marks.
    int x0 = 4 * layout.width / 640, x1 = (4 + 12 * 39) * layout.width / 640;
    int y0 = 24 * layout.height / 480 + layout.half_offset(),
        y1 = (24 + 12 * 29) * layout.height / 480 + layout.half_offset();
    for (int j = y0; j <= y1; ++j)
        for (int i = x0; i <= x1; ++i) marks += shown(i, j) == WHITE;
    EXPECT_EQ(marks, want) << "white half cells on the board, one a live cell";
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

