// capture (web): pictures and recordings in the web build. F12 hands the page
// the picture shown now (graphics or the text screen, without cursor or
// pointer), which downloads it as PNG (the browser's own encoder)
// under the desktop's name. Recordings are a desktop feature: JEUVIE_RECORD
// records nothing here, and the page says so.
#include <cstdint>
#include <vector>

#include "platform/capture/recorder.h"
#include "platform/capture/screenshot.h"
#include "platform/picture/palette.h"

extern "C" void jeuvie_download_png(const uint32_t* rgba, const char* name);  // web/library.js

namespace platform {

void screenshot_take(const FrameBuffer& screen, long seconds) {
    std::vector<uint32_t> rgba(kScreenWidth * kScreenHeight);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            rgba[y * kScreenWidth + x] = palette_rgba_bytes(screen.pixels[y][x]);
    char name[64];
    screenshot_name(seconds, name, sizeof name);
    jeuvie_download_png(rgba.data(), name);
}

void screenshot_last(const FrameBuffer&) {}  // JEUVIE_SCREENSHOT: a desktop test setting

void recorder_open() {}
void recorder_present(const FrameBuffer&, double) {}
void recorder_delay(double, double, double) {}
void recorder_close(double) {}

}  // namespace platform
