// widget_fixture: a GoogleTest fixture for widget tests. Each test starts
// with graphics mode on the frame buffer only (no window), a black screen, the
// mouse driver reset with its pointer shown (show level 0) and the simulated
// mouse at (0, 0) with no button down.
//
// Helpers: a busy background that no widget drawing can match by chance, a
// copy of the screen, and a pixel-by-pixel comparison with a model.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "perso/mouse_v2.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/testing.h"

class WidgetFixture : public ::testing::Test {
protected:
    using Screen = std::vector<uint8_t>;                 // 640 x 480 colours, row by row
    using Model = std::function<int(int x, int y)>;     // the colour a pixel must have

    void SetUp() override {
        setenv("JEUVIE_VIDEO", "none", 0);
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        ASSERT_EQ(graphresult(), grOk);
        InitMouse();
        AfficheMouse();
        sim_mouse(0, 0, 0);
    }

    void TearDown() override { closegraph(); }

    // Colour of the busy background at (x, y): every neighbour differs.
    static int busy(int x, int y) { return (x * 7 + y * 3 + (x / 16) * 5) % 16; }

    static void paint_busy_background() {
        for (int y = 0; y < platform::kScreenHeight; ++y)
            for (int x = 0; x < platform::kScreenWidth; ++x) putpixel(x, y, busy(x, y));
    }

    static Screen screen() {
        const auto& fb = platform::framebuffer();
        return Screen(&fb.pixels[0][0], &fb.pixels[0][0] + sizeof fb.pixels);
    }

    // Every pixel of the screen against the model; reports the first few that
    // differ and how many do.
    static ::testing::AssertionResult screen_matches(const Model& model) {
        const auto& fb = platform::framebuffer();
        long wrong = 0;
        ::testing::AssertionResult result = ::testing::AssertionFailure();
        for (int y = 0; y < platform::kScreenHeight; ++y)
            for (int x = 0; x < platform::kScreenWidth; ++x) {
                int want = model(x, y);
                if (fb.pixels[y][x] == want) continue;
                if (++wrong <= 8)
                    result << "(" << x << ", " << y << ") is " << int(fb.pixels[y][x]) << ", want "
                           << want << "; ";
            }
        if (wrong == 0) return ::testing::AssertionSuccess();
        return result << wrong << " pixels differ";
    }

    static ::testing::AssertionResult screen_equals(const Screen& expected) {
        return screen_matches([&](int x, int y) { return expected[y * platform::kScreenWidth + x]; });
    }
};
