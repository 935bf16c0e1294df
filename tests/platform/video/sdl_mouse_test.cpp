// sdl_mouse_test: the real window under an X server: its size, the mouse as
// the driver reports it, the keys as getch delivers them (Shift and an arrow
// too), and the pointer drawn over the picture but never into it.
// tests/system/sdl_mouse_test.sh runs it under Xvfb with JEUVIE_VIDEO=sdl;
// elsewhere the window tests skip.
// The pointer and keys are moved with xdotool, the screen read with import.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/machine/display.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/video/backend.h"
#include "platform/events/keyboard.h"
#include "support/files.h"
#include "support/program.h"

namespace {

std::string run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

bool has_sdl() { return platform::video::make_sdl() != nullptr; }

const char* env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Waits, pumping the window, until done() holds or five seconds pass.
bool pump_until(const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
        kbhit();
        if (done()) return true;
    }
    return false;
}

REGPACK driver(uint16_t service, int16_t cx = 0, int16_t dx = 0) {
    REGPACK reg{};
    reg.r_ax = service;
    reg.r_cx = uint16_t(cx);
    reg.r_dx = uint16_t(dx);
    intr(0x33, &reg);
    return reg;
}

std::map<std::string, long> shell_values(const std::string& text) {
    std::map<std::string, long> values;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        std::size_t eq = line.find('=');
        if (eq != std::string::npos) values[line.substr(0, eq)] = std::atol(line.c_str() + eq + 1);
        start = end + 1;
    }
    return values;
}

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", c.r, c.g, c.b);
    return os << text;
}

constexpr Rgb kBlack{0, 0, 0}, kBlue{0, 0, 0xAA}, kWhite{0xFF, 0xFF, 0xFF};

class SdlWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!has_sdl()) GTEST_SKIP() << "built without SDL2";
        if (!*env("DISPLAY"))
            GTEST_SKIP() << "no DISPLAY: run by tests/system/sdl_mouse_test.sh, under Xvfb";
        if (std::strcmp(env("JEUVIE_VIDEO"), "sdl") != 0)
            GTEST_SKIP() << "JEUVIE_VIDEO is not sdl (tests/system/sdl_mouse_test.sh sets it)";
        open_window();
    }

    void TearDown() override {
        if (platform::display_is_open()) closegraph();
        platform::key_clear();
    }

    void open_window() {
        int gd = DETECT, gm = 0;
        initgraph(&gd, &gm, "");
        ASSERT_EQ(graphresult(), grOk);
        ASSERT_TRUE(platform::display_holds_final()) << "not the window";
        id_ = find_window();
        ASSERT_FALSE(id_.empty()) << "no window named \"Jeu de la vie\"";
        auto geometry = shell_values(run("xdotool getwindowgeometry --shell " + id_));
        x_ = geometry["X"];
        y_ = geometry["Y"];
        width_ = geometry["WIDTH"];
        height_ = geometry["HEIGHT"];
        scale_ = std::min(width_ / 640, height_ / 480);
        ASSERT_GE(scale_, 1);
        driver(0x00);
    }

    static std::string find_window() {
        std::string ids;
        pump_until([&] {
            ids = run("xdotool search --onlyvisible --name '^Jeu de la vie$' 2>/dev/null");
            return !ids.empty();
        });
        return ids.substr(0, ids.find('\n'));
    }

    // The root position at the centre of screen pixel (px, py).
    long root_x(int px) const { return x_ + (width_ - 640 * scale_) / 2 + px * scale_ + scale_ / 2; }
    long root_y(int py) const { return y_ + (height_ - 480 * scale_) / 2 + py * scale_ + scale_ / 2; }

    void move_to(int px, int py) {
        run("xdotool mousemove " + std::to_string(root_x(px)) + " " + std::to_string(root_y(py)));
    }

    static bool reports(int px, int py) {
        REGPACK reg = driver(0x03);
        return int16_t(reg.r_cx) == px && int16_t(reg.r_dx) == py;
    }

    // The colour shown at screen pixel (px, py), read back from the X server.
    std::vector<Rgb> shown_at(const std::vector<std::pair<int, int>>& pixels) {
        std::vector<std::pair<long, long>> roots;
        for (auto [px, py] : pixels) roots.push_back({root_x(px), root_y(py)});
        return shown_at_root(roots);
    }

    // The colours at these places of the root window.
    static std::vector<Rgb> shown_at_root(const std::vector<std::pair<long, long>>& places) {
        auto screen = shell_values(run("xdotool getdisplaygeometry --shell"));
        long w = screen["WIDTH"], h = screen["HEIGHT"];
        std::string path = "/tmp/jeuvie_sdl_shot_" + std::to_string(getpid()) + ".rgb";
        run("import -window root -depth 8 rgb:" + path);
        std::vector<Rgb> colours;
        FILE* f = std::fopen(path.c_str(), "rb");
        std::vector<uint8_t> raw(std::size_t(w * h * 3));
        if (f) {
            std::size_t got = std::fread(raw.data(), 1, raw.size(), f);
            std::fclose(f);
            if (got != raw.size()) raw.assign(raw.size(), 0x7F);
        }
        std::remove(path.c_str());
        for (auto [x, y] : places) {
            std::size_t at = std::size_t((y * w + x) * 3);
            colours.push_back(at + 2 < raw.size() ? Rgb{raw[at], raw[at + 1], raw[at + 2]}
                                                  : Rgb{1, 2, 3});
        }
        return colours;
    }

    std::string id_;
    long x_ = 0, y_ = 0, width_ = 0, height_ = 0, scale_ = 1;
};

// An error the X server reports (here about a window that never was, on a
// connection of the test's own: Xlib's handler is the process's) must not
// end the program, as Xlib's own handler would, with exit(1).
TEST_F(SdlWindow, AnErrorOfTheXServerLeavesTheProgramRunning) {
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(xlib, nullptr) << "SDL's X11 driver brings Xlib in";
    auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(xlib, "XOpenDisplay"));
    auto destroy = reinterpret_cast<int (*)(void*, unsigned long)>(dlsym(xlib, "XDestroyWindow"));
    auto sync = reinterpret_cast<int (*)(void*, int)>(dlsym(xlib, "XSync"));
    auto close = reinterpret_cast<int (*)(void*)>(dlsym(xlib, "XCloseDisplay"));
    ASSERT_TRUE(open && destroy && sync && close);
    void* display = open(nullptr);
    ASSERT_NE(display, nullptr);
    destroy(display, 1);  // no such window: BadWindow
    sync(display, 0);
    close(display);
    dlclose(xlib);
    EXPECT_TRUE(platform::display_is_open());
}

TEST_F(SdlWindow, IsScaledByTheLargestWholeFactorThatFits) {
    auto screen = shell_values(run("xdotool getdisplaygeometry --shell"));
    long expected = std::max(1L, std::min(screen["WIDTH"] / 640, screen["HEIGHT"] / 480));
    EXPECT_EQ(width_, 640 * expected);
    EXPECT_EQ(height_, 480 * expected);
}

TEST_F(SdlWindow, QueryReportsWhereThePointerIs) {
    const std::pair<int, int> places[] = {{100, 50}, {0, 0}, {639, 479}, {320, 240}, {17, 463}};
    for (auto [px, py] : places) {
        move_to(px, py);
        EXPECT_TRUE(pump_until([&] { return reports(px, py); }))
            << "expected " << px << "," << py << ", driver says " << int16_t(driver(0x03).r_cx)
            << "," << int16_t(driver(0x03).r_dx);
    }
}

TEST_F(SdlWindow, QueryReportsTheButtonsHeldDown) {
    const struct {
        int x_button;
        uint16_t word;
    } cases[] = {{1, 1}, {3, 2}, {2, 4}};
    move_to(320, 240);
    ASSERT_TRUE(pump_until([] { return reports(320, 240); }));
    for (const auto& c : cases) {
        run("xdotool mousedown " + std::to_string(c.x_button));
        EXPECT_TRUE(pump_until([&] { return driver(0x03).r_bx == c.word; }))
            << "button " << c.x_button << " down, word " << driver(0x03).r_bx;
        run("xdotool mouseup " + std::to_string(c.x_button));
        EXPECT_TRUE(pump_until([] { return driver(0x03).r_bx == 0; }))
            << "button " << c.x_button << " up, word " << driver(0x03).r_bx;
    }
}

TEST_F(SdlWindow, KeysArriveAsDosCodes) {
    run("xdotool windowfocus --sync " + id_);
    platform::key_clear();
    // F11 is the window's own: it toggles full screen and reaches no one.
    // xdotool types in the background: it lends a key code to é only while
    // it types, so the window must read the keys as they come.
    // Shift+Tab is the PC's extended key 15, as a terminal's back-tab.
    run("xdotool key --delay 30 a Left Return eacute F11 F11 Delete BackSpace Escape F1 F10"
        " Tab shift+Tab >/dev/null 2>&1 &");
    const std::vector<int> expected = {97, 0, 75, 13, 0x82, 0, 83, 8, 27, 0, 59, 0, 68, 9, 0, 15};
    std::vector<int> codes;
    pump_until([&] {
        while (platform::key_waiting()) codes.push_back(getch());
        return codes.size() >= expected.size();
    });
    EXPECT_EQ(codes, expected);
}

// Shift and an arrow: the arrow's scan code + 128; with Ctrl as well, the
// arrow alone, as before.
TEST_F(SdlWindow, ShiftAndAnArrowArriveAsTheArrowsCodePlus128) {
    run("xdotool windowfocus --sync " + id_);
    platform::key_clear();
    run("xdotool key --delay 30 shift+Up shift+Down shift+Left shift+Right ctrl+shift+Left Left"
        " >/dev/null 2>&1 &");
    const std::vector<int> expected = {0, 200, 0, 208, 0, 203, 0, 205, 0, 75, 0, 75};
    std::vector<int> codes;
    pump_until([&] {
        while (platform::key_waiting()) codes.push_back(getch());
        return codes.size() >= expected.size();
    });
    EXPECT_EQ(codes, expected);
}

TEST_F(SdlWindow, ShowsThePointerOverThePictureButNeverInIt) {
    setfillstyle(SOLID_FILL, BLUE);
    bar(150, 100, 300, 250);
    driver(0x01);
    move_to(200, 150);
    ASSERT_TRUE(pump_until([] { return reports(200, 150); }));
    delay(0);

    // The tip is the black outline, the pixel below and right of it inside.
    const std::vector<std::pair<int, int>> probes = {
        {200, 150}, {201, 152}, {199, 150}, {206, 151}, {280, 230}};
    std::vector<Rgb> seen = shown_at(probes);
    const std::vector<Rgb> with_pointer = {kBlack, kWhite, kBlue, kBlue, kBlue};
    EXPECT_EQ(seen, with_pointer);

    std::vector<uint8_t> area(imagesize(196, 145, 215, 175));
    getimage(196, 145, 215, 175, area.data());  // an even width: no padding
    for (std::size_t i = 4; i < area.size(); ++i)
        ASSERT_EQ(area[i], 0x11) << "pointer pixels in the saved area at byte " << i;

    driver(0x02);
    delay(0);
    seen = shown_at(probes);
    EXPECT_EQ(seen, std::vector<Rgb>(probes.size(), kBlue)) << "hidden pointer still shown";
}

TEST_F(SdlWindow, OpensAgainAfterClosegraph) {
    closegraph();
    EXPECT_EQ(run("xdotool search --onlyvisible --name '^Jeu de la vie$' 2>/dev/null"), "");
    open_window();
    move_to(10, 20);
    EXPECT_TRUE(pump_until([] { return reports(10, 20); }));
}

struct ResizeCase {
    int w, h;                  // the window made this size
    int left_blue, first_white, border_x;  // window columns: the last blue, the first white, a black one (-1: none)
    int top, border_y;         // the picture's first row, a black row above it (-1: none)
    int mouse_x, mouse_y;      // a window place, and the screen pixel the driver reports there
    int screen_x, screen_y;
};

// Resized, the window keeps the whole picture: a whole factor letterboxed in
// black while it fits, scaled down (the pixel under each centre) below; the
// mouse maps back to the screen pixel shown under it.
TEST_F(SdlWindow, AResizedWindowShowsTheWholePictureAndMapsTheMouseBack) {
    setfillstyle(SOLID_FILL, BLUE);
    bar(0, 0, 319, 479);
    setfillstyle(SOLID_FILL, WHITE);
    bar(320, 0, 639, 479);
    const ResizeCase cases[] = {
        {1400, 1000, 699, 700, 59, 20, 19, 261, 121, 100, 50},
        {320, 240, 159, 160, -1, 0, -1, 100, 50, 201, 101},
        {500, 480, 249, 250, -1, 52, 51, 250, 52, 320, 0},
    };
    for (const ResizeCase& c : cases) {
        run("xdotool windowsize " + id_ + " " + std::to_string(c.w) + " " + std::to_string(c.h));
        ASSERT_TRUE(pump_until([&] {
            auto g = shell_values(run("xdotool getwindowgeometry --shell " + id_));
            x_ = g["X"], y_ = g["Y"];
            return g["WIDTH"] == c.w && g["HEIGHT"] == c.h;
        })) << c.w << " x " << c.h;
        std::vector<std::pair<long, long>> places = {
            {x_ + c.left_blue, y_ + c.top + 1}, {x_ + c.first_white, y_ + c.top + 1},
            {x_ + c.w - 1, y_ + c.h / 2}};
        std::vector<Rgb> want = {kBlue, kWhite, kWhite};
        if (c.border_x >= 0) places.push_back({x_ + c.border_x, y_ + c.h / 2}), want.push_back(kBlack);
        if (c.border_y >= 0) places.push_back({x_ + c.w / 2, y_ + c.border_y}), want.push_back(kBlack);
        if (c.w == 1400) want[2] = kBlack;  // the right border
        std::vector<Rgb> seen;
        pump_until([&] {
            seen = shown_at_root(places);
            return seen == want;
        });
        EXPECT_EQ(seen, want) << c.w << " x " << c.h;
        run("xdotool mousemove " + std::to_string(x_ + c.mouse_x) + " " + std::to_string(y_ + c.mouse_y));
        EXPECT_TRUE(pump_until([&] { return reports(c.screen_x, c.screen_y); }))
            << c.w << " x " << c.h << ": driver says " << int16_t(driver(0x03).r_cx) << ","
            << int16_t(driver(0x03).r_dx);
    }
}

// The window's variables as a case sets them, put back as they were after it.
class WindowEnvironment {
  public:
    WindowEnvironment(const char* display, const char* video) {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "JEUVIE_VIDEO"}) {
            const char* v = std::getenv(name);
            saved_.push_back({name, v ? v : "", v != nullptr});
            unsetenv(name);
        }
        if (*display) setenv("DISPLAY", display, 1);
        if (*video) setenv("JEUVIE_VIDEO", video, 1);
    }
    ~WindowEnvironment() {
        for (const Saved& s : saved_) {
            if (s.had)
                setenv(s.name, s.value.c_str(), 1);
            else
                unsetenv(s.name);
        }
    }

  private:
    struct Saved {
        const char* name;
        std::string value;
        bool had;
    };
    std::vector<Saved> saved_;
};

// A display number no server answers on.
std::string stale_display() {
    for (int n = 4321; n < 4400; ++n)
        if (access(std::string("/tmp/.X11-unix/X").append(std::to_string(n)).c_str(), F_OK) != 0)
            return std::string(":").append(std::to_string(n));
    return "";
}

struct NoWindowCase {
    const char* name;
    bool stale;         // DISPLAY names a server that is gone, else it is unset
    const char* video;  // JEUVIE_VIDEO
    int result;         // graphresult after initgraph
};

// SDL alone would open its off-screen driver on a stale display: the game
// would play unseen. The window is refused; the automatic choice goes on.
TEST(SdlWithoutDisplay, NoWindowOpensUnseen) {
    if (!has_sdl()) GTEST_SKIP() << "built without SDL2";
    std::string stale = stale_display();
    ASSERT_FALSE(stale.empty());
    const NoWindowCase cases[] = {
        {"no display, window asked for", false, "sdl", -2},
        {"stale display, window asked for", true, "sdl", -2},
        {"stale display, automatic choice", true, "", 0},
    };
    // In a child: the libraries SDL tries keep memory until exit, which the
    // leak checker would blame on the test.
    TempFolder folder("jeuvie_sdl_");
    for (const NoWindowCase& c : cases) {
        WindowEnvironment environment(c.stale ? stale.c_str() : "", c.video);
        ChildRun run = run_child(folder.path(), "", [&] {
            int gd = DETECT, gm = 0;
            initgraph(&gd, &gm, "");
            int result = graphresult();
            std::printf("%d %d %d", result, platform::display_is_open() ? 1 : 0,
                        platform::display_has_keyboard() ? 1 : 0);
            closegraph();
            return 0;
        });
        EXPECT_EQ(run.output, std::to_string(c.result) + (c.result == 0 ? " 1 0" : " 0 0"))
            << c.name;
    }
}

}  // namespace
