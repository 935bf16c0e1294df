// graphics_fixture: a GoogleTest fixture for tests that draw. Each test
// starts in graphics mode on the frame buffer only (JEUVIE_VIDEO=none) with a
// black screen, and graphics mode is closed after it; a busy background that
// no drawing can match by chance is at hand.
// Limitations: the fixture that keeps a JEUVIE_VIDEO the environment already
// names may open a window there.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/picture/framebuffer.h"
#include "platform/graphics.h"

class GraphicsFixture : public ::testing::Test {
  protected:
    // keep_video: a JEUVIE_VIDEO already set is left as it is
    explicit GraphicsFixture(bool keep_video = false) : keep_video_(keep_video) {}

    void SetUp() override {
        setenv("JEUVIE_VIDEO", "none", keep_video_ ? 0 : 1);
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        ASSERT_EQ(graphresult(), grOk);
    }

    void TearDown() override { closegraph(); }

    // Colour of the busy background at (x, y): every neighbour differs.
    static int busy(int x, int y) { return (x * 7 + y * 3 + (x / 16) * 5) % 16; }

    static void paint_busy_background() {
        for (int y = 0; y < platform::kScreenHeight; ++y)
            for (int x = 0; x < platform::kScreenWidth; ++x) putpixel(x, y, busy(x, y));
    }

  private:
    bool keep_video_;
};
