// toolkit_pictures: the pictures of the toolkit's guide (docs/toolkit/*.png),
// drawn by the widgets themselves on the frame buffer. Each is a crop of the
// screen with a margin, every pixel made 2 x 2, written fresh under the test
// output folder (toolkit/NAME.png, which `make pictures` copies into docs/)
// and compared pixel by pixel with the committed one, so the guide never
// shows a widget as it no longer draws. A few stated facts of each widget
// are checked on the crop too, so that a wrong crop or scale shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "perso/gui_v2.h"
#include "platform/capture/screenshot.h"
#include "support/shot.h"
#include "support/widget_fixture.h"

namespace {

constexpr int kScale = 2;

struct Fact {
    int x, y, colour;  // in screen pixels
};

struct Picture {
    const char* name;
    int x1, y1, x2, y2;  // the crop, margin included, edges included
    std::function<void()> draw;
    std::vector<Fact> facts;
};

const char kJours[][20] = {"lundi", "mardi", "mercredi", "jeudi"};

const std::vector<Picture>& pictures() {
    static const std::vector<Picture> all = {
        {"button", 16, 16, 131, 39,
         [] {
             button ok, annuler;
             ok.init(20, 20, "OK", 0, 1);
             annuler.init(56, 20, "Annuler", 1, 1);  // est_actif 1: pressed
             ok.tracer();
             annuler.tracer();
         },
         {{20, 20, WHITE}, {51, 20, BLACK}, {21, 21, LIGHTGRAY}, {56, 20, BLACK}, {57, 21, LIGHTGRAY},
          {19, 20, BLACK}}},
        {"fenetre", 16, 16, 224, 104,
         [] {
             fenetre f;
             f.init("Fenetre", 20, 20, 220, 100);
             f.tracer();
         },
         {{30, 30, CYAN}, {20, 20, BLUE}, {21, 20, BLACK}, {220, 100, BLUE}, {30, 42, BLUE}}},
        {"fenetretxt", 16, 16, 264, 114,
         [] {
             fenetretxt f;
             f.fenetre::init("Message", 20, 20, 260, 110);
             f.tracer();
         },
         {{30, 30, LIGHTGRAY}, {20, 20, GREEN}, {21, 20, BLACK}}},
        {"fenetre1", 16, 16, 224, 114,
         [] {
             fenetre1 f;
             f.init("Information", "OK", 20, 20, 220, 110);
             f.tracer();
         },
         // bt1 from x 100 (20 + (200 - 50) / 2 + 5) to 131, y 80 to 95.
         {{100, 80, WHITE}, {131, 95, BLACK}, {101, 81, LIGHTGRAY}, {99, 81, CYAN}}},
        {"fenetre2", 16, 16, 264, 114,
         [] {
             fenetre2 f;
             f.init("Quitter ?", "OK", "Annuler", 20, 20, 260, 110);
             f.tracer();
         },
         // bt1: 20 - 30 + (240 - 50) / 2 = 85; bt2: 20 + 48 + (240 - 90) / 2 = 143.
         {{85, 80, WHITE}, {116, 95, BLACK}, {143, 80, WHITE}, {214, 95, BLACK}, {144, 81, LIGHTGRAY}}},
        {"aide", 16, 16, 144, 84,
         [] {
             aide a;
             a.init("Aide", 20, 20, 120, 60, 1);
             a.tracer();
         },
         {{70, 50, YELLOW}, {70, 20, WHITE}, {21, 35, BLACK}, {139, 35, BLACK}, {20, 20, BLACK}}},
        {"checkbox", 16, 16, 54, 34,
         [] {
             checkbox vide, cochee;
             vide.init(20, 20, 0, 1);
             cochee.init(40, 20, 1, 1);
             vide.tracer();
             cochee.tracer();
         },
         {{20, 20, BLACK}, {25, 25, WHITE}, {45, 25, BLACK}, {41, 21, BLACK}, {44, 25, WHITE}}},
        {"radio", 16, 16, 74, 34,
         [] {
             const int16_t x[] = {25, 45, 65}, y[] = {25, 25, 25};
             radioset r;
             r.init(x, y, 3, 1, 1);
             r.tracer();
         },
         {{25, 25, WHITE}, {45, 25, BLACK}, {45, 20, BLACK}, {48, 25, WHITE}, {65, 25, WHITE}}},
        {"text", 16, 16, 110, 91,
         [] {
             text nom, code, nombre;
             nom.init(20, 20, "AAAAAAAAA", "Jeuvie", 0, 1);
             code.init(20, 44, "XXXXXX", "abc", 1, 1);  // password: stars
             nombre.init(20, 68, "-9999.99", "-12.5", 0, 1);
             nom.tracer();
             code.tracer();
             nombre.tracer();
             nombre.actif();  // the look during an edit: light grey contents
         },
         {{20, 20, BLACK}, {22, 22, WHITE}, {102, 37, BLACK}}},
        {"combolist", 16, 16, 154, 80,
         [] {
             combolist jours;
             jours.init(kJours, 4, 20, 20, "mardi", 0, 1);
             jours.tracer();
             jours.actif();  // open: the box of four entries below the field
             // The box's area stays as it is drawn; a second actif would put it back.
         },
         {{20, 20, BLACK}, {22, 22, WHITE}, {150, 20, BLACK}, {20, 38, BLACK}, {21, 39, WHITE},
          {20, 78, BLACK}, {142, 27, BLACK}}},
    };
    return all;
}

std::vector<uint8_t> crop(const Picture& p) {
    const auto& fb = platform::framebuffer();
    int w = (p.x2 - p.x1 + 1) * kScale, h = (p.y2 - p.y1 + 1) * kScale;
    std::vector<uint8_t> out(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out[size_t(y) * w + x] = fb.pixels[p.y1 + y / kScale][p.x1 + x / kScale];
    return out;
}

std::string fresh_path(const char* name) {
    std::string folder = output_path("toolkit");
    std::filesystem::create_directories(folder);
    return folder + "/" + name + ".png";
}

class ToolkitPicture : public WidgetFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(ToolkitPicture, IsTheWidgetsOwnDrawingAndTheCommittedOne) {
    const Picture& p = pictures()[GetParam()];
    CacheMouse();  // the pointer is not part of a widget's picture
    p.draw();
    int w = (p.x2 - p.x1 + 1) * kScale, h = (p.y2 - p.y1 + 1) * kScale;
    std::vector<uint8_t> pixels = crop(p);
    std::string fresh = fresh_path(p.name);
    ASSERT_TRUE(platform::png_write_indexed(fresh.c_str(), w, h, pixels.data()));

    for (const Fact& f : p.facts)
        for (int dy = 0; dy < kScale; ++dy)
            for (int dx = 0; dx < kScale; ++dx) {
                int cx = (f.x - p.x1) * kScale + dx, cy = (f.y - p.y1) * kScale + dy;
                EXPECT_EQ(pixels[size_t(cy) * w + cx], f.colour) << "(" << f.x << ", " << f.y << ")";
            }

    Shot committed;
    std::string path = std::string(JEUVIE_DOCS_DIR) + "/toolkit/" + p.name + ".png";
    ASSERT_TRUE(read_shot(path, committed)) << path << " is missing: make pictures, then commit it";
    ASSERT_EQ(committed.width, w) << path << ": make pictures";
    ASSERT_EQ(committed.height, h) << path << ": make pictures";
    long differing = 0;
    int first_x = -1, first_y = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (committed.at(x, y) != pixels[size_t(y) * w + x] && differing++ == 0) first_x = x, first_y = y;
    EXPECT_EQ(differing, 0) << path << " differs from the drawing (" << fresh << "), first at ("
                            << first_x << ", " << first_y << "): make pictures";
}

INSTANTIATE_TEST_SUITE_P(Guide, ToolkitPicture, ::testing::Range(size_t(0), pictures().size()),
                         [](const auto& info) { return std::string(pictures()[info.param].name); });

}  // namespace
