// widget_fixture: a GoogleTest fixture for widget tests. Each test starts
// with graphics mode on the frame buffer only (no window), a black screen, the
// mouse driver reset with its pointer shown (show level 0) and the simulated
// mouse at (0, 0) with no button down.
//
// Helpers: a busy background that no widget drawing can match by chance, a
// copy of the screen, and a pixel-by-pixel comparison with a model which, when
// it fails, writes the actual, the expected and a difference picture (white
// where they differ) as PNG files under JEUVIE_TEST_OUTPUT_DIR.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "perso/mouse_v2.h"
#include "platform/picture/framebuffer.h"
#include "platform/graphics.h"
#include "platform/capture/screenshot.h"
#include "platform/testing.h"
#include "support/files.h"
#include "support/graphics_fixture.h"
#include "support/picture.h"

class WidgetFixture : public GraphicsFixture {
public:
    using Screen = std::vector<uint8_t>;             // 640 x 480 colours, row by row
    using Model = std::function<int(int x, int y)>;  // the colour a pixel must have

protected:
    WidgetFixture() : GraphicsFixture(true) {}

    void SetUp() override {
        GraphicsFixture::SetUp();
        if (HasFatalFailure()) return;
        sim_mouse(0, 0, 0);  // before InitMouse: the seam is this program's input
        InitMouse();
        AfficheMouse();
        sim_mouse(0, 0, 0);  // the reset put the pointer in the middle
    }

    static Screen screen() { return snapshot(); }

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
        return result << wrong << " pixels differ; pictures: " << write_failure_pictures(model);
    }

    // <test>-<n>-actual.png, -expected.png and -diff.png; answers the common prefix.
    static std::string write_failure_pictures(const Model& model) {
        static int serial = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests: one file, no folders
        std::string prefix = output_path(name + "-" + std::to_string(++serial));
        auto expected = std::make_unique<platform::FrameBuffer>();
        auto diff = std::make_unique<platform::FrameBuffer>();
        const auto& fb = platform::framebuffer();
        for (int y = 0; y < platform::kScreenHeight; ++y)
            for (int x = 0; x < platform::kScreenWidth; ++x) {
                expected->pixels[y][x] = static_cast<uint8_t>(model(x, y) & 15);
                diff->pixels[y][x] = fb.pixels[y][x] == model(x, y) ? 0 : 15;
            }
        platform::screenshot_write(fb, (prefix + "-actual.png").c_str());
        platform::screenshot_write(*expected, (prefix + "-expected.png").c_str());
        platform::screenshot_write(*diff, (prefix + "-diff.png").c_str());
        return prefix + "-*.png";
    }

    static ::testing::AssertionResult screen_equals(const Screen& expected) {
        return screen_matches(
            [&](int x, int y) { return expected[y * platform::kScreenWidth + x]; });
    }
};
