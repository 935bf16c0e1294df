// terminal_shrink_again_test: the half-block picture made again only where
// the picture changed gives, picture after picture, the very half cells the
// whole shrink gives: a busy game's generations, texts, areas and dialogs
// coming and going, runs that become long (or stop being) by one pixel, at
// several terminal sizes; and it sorts again only the pixels around a
// change, none when nothing changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "jeuvie/jeu.h"
#include "platform/graphics.h"
#include "platform/picture/framebuffer.h"
#include "platform/video/terminal/scale.h"
#include "regle/grille.h"
#include "support/graphics_fixture.h"

namespace {

using namespace platform::video;
using platform::framebuffer;

class ShrinkAgainTest : public GraphicsFixture {
  protected:
    // The picture now, shrunk both ways: the same half cells.
    void expect_same(const std::string& what) {
        std::vector<uint8_t> whole, again;
        shrink_picture(framebuffer(), layout, whole);
        shrinker.shrink(framebuffer(), layout, again);
        ASSERT_EQ(again.size(), whole.size()) << what;
        int differ = 0;
        for (size_t k = 0; k < whole.size(); ++k) differ += whole[k] != again[k];
        EXPECT_EQ(differ, 0) << what << ": half cells that differ from the whole shrink";
    }

    TermLayout layout = fit_layout(80, 25, 0, 0);
    ShrinkAgain shrinker;
};

TEST_F(ShrinkAgainTest, ABusyGamesGenerationsGiveTheWholeShrinksHalfCells) {
    for (auto [columns, rows] : {std::pair{80, 25}, {200, 60}, {120, 40}}) {
        layout = fit_layout(columns, rows, 0, 0);
        int16_t table[1131], next[1131];
        uint32_t seed = 2024;
        for (int16_t& cell : table) {
            seed = seed * 1103515245u + 12345u;
            cell = (seed >> 16) % 4 == 0;
        }
        TracerGrille(table);
        TracerVie(table);
        expect_same("first picture");
        for (int g = 0; g < 12; ++g) {
            EtendreVie(table, next);
            TracerVie(next);
            std::copy(next, next + 1131, table);
            expect_same(std::to_string(columns) + " x " + std::to_string(rows) + ", generation " +
                        std::to_string(g + 1));
        }
    }
}

// Each step changes the picture a little; after each, both shrinks agree.
TEST_F(ShrinkAgainTest, ChangesOfEveryKindGiveTheWholeShrinksHalfCells) {
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a run of 15 pixels",
         [] {
             setcolor(WHITE);
             line(9, 100, 23, 100);
         }},
        {"made 16 long: a line now", [] { putpixel(24, 100, WHITE); }},
        {"a run of 16 down made 15",
         [] {
             setcolor(YELLOW);
             line(200, 40, 200, 55);
             putpixel(200, 55, 0);
         }},
        {"a crossing",
         [] {
             setcolor(LIGHTGREEN);
             line(180, 47, 230, 47);
         }},
        {"a text",
         [] {
             setcolor(LIGHTCYAN);
             outtextxy(300, 300, "Enregistrer le motif");
         }},
        {"an area over it",
         [] {
             setfillstyle(SOLID_FILL, CYAN);
             bar(290, 290, 500, 330);
         }},
        {"a text on the area",
         [] {
             setcolor(BLACK);
             outtextxy(300, 305, "Nom du fichier");
         }},
        {"the area gone",
         [] {
             setfillstyle(SOLID_FILL, BLACK);
             bar(290, 290, 500, 330);
         }},
        {"a large ring",
         [] {
             setcolor(LIGHTRED);
             circle(100, 400, 30);
         }},
        {"the ring cut by a pixel", [] { putpixel(130, 400, BLACK); }},
        {"a mark over two tiles",
         [] {
             setfillstyle(SOLID_FILL, MAGENTA);
             bar(620, 470, 639, 479);
         }},
        {"a check box set",
         [] {
             setcolor(WHITE);
             rectangle(400, 100, 410, 110);
             setfillstyle(SOLID_FILL, WHITE);
             bar(401, 101, 409, 109);
             setcolor(BLACK);
             line(402, 102, 408, 108);
         }},
        {"nothing", [] {}},
    };
    for (auto [columns, rows] : {std::pair{80, 25}, {40, 15}, {200, 60}}) {
        layout = fit_layout(columns, rows, 0, 0);
        paint_busy_background();  // every pixel a mark of its own
        expect_same("the busy background");
        setfillstyle(SOLID_FILL, BLACK);
        bar(0, 0, 639, 479);
        expect_same("black");
        for (const auto& [what, draw] : steps) {
            draw();
            expect_same(std::string(what) + " at " + std::to_string(columns) + " x " +
                        std::to_string(rows));
        }
    }
}

TEST_F(ShrinkAgainTest, OnlyThePixelsAroundAChangeAreSortedAgain) {
    std::vector<uint8_t> cells;
    shrinker.shrink(framebuffer(), layout, cells);
    EXPECT_EQ(shrinker.pixels_sorted(), 640 * 480);  // the first picture: whole
    shrinker.shrink(framebuffer(), layout, cells);
    EXPECT_EQ(shrinker.pixels_sorted(), 0);
    setcolor(WHITE);
    line(100, 100, 110, 100);
    shrinker.shrink(framebuffer(), layout, cells);
    EXPECT_EQ(shrinker.pixels_sorted(), 11);  // the black around it stays background
    line(100, 101, 110, 101);                 // the line made two thick: both rows
    shrinker.shrink(framebuffer(), layout, cells);
    EXPECT_EQ(shrinker.pixels_sorted(), 22);
    shrinker.shrink(framebuffer(), fit_layout(120, 40, 0, 0), cells);
    EXPECT_EQ(shrinker.pixels_sorted(), 640 * 480);  // another layout: whole
    shrinker.restart();
    shrinker.shrink(framebuffer(), fit_layout(120, 40, 0, 0), cells);
    EXPECT_EQ(shrinker.pixels_sorted(), 640 * 480);
}

}  // namespace
