// sdl_library_test: SDL2 is loaded only when a window is thought of. A run
// without a window maps no SDL; a missing library, or one that is not SDL,
// is said on standard error when the window was asked for by name, and the
// automatic choice goes on without a window, silently.
#include "platform/video/desktop/sdl/library_seam.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/graphics.h"
#include "platform/machine/display.h"
#include "platform/video/backend.h"
#include "support/files.h"
#include "support/program.h"

namespace {

bool built_with_window() { return platform::video::make_sdl() != nullptr; }

std::string own_maps() {
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str();
}

// initgraph in a child with this environment and library name; prints the
// result, whether the window opened, and whether SDL is mapped.
ChildRun graphics_in_child(const char* display, const char* video, const char* library) {
    TempFolder folder("jeuvie_sdl_library_");
    return run_child(folder.path(), "", [&] {
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        if (*display) setenv("DISPLAY", display, 1);
        else unsetenv("DISPLAY");
        if (*video) setenv("JEUVIE_VIDEO", video, 1);
        else unsetenv("JEUVIE_VIDEO");
        if (*library) platform::video::sdl_library_name_for_tests(library);
        int gd = DETECT, gm = 0;
        initgraph(&gd, &gm, "");
        int result = graphresult();
        bool mapped = own_maps().find("libSDL2") != std::string::npos;
        std::printf("%d %d %d", result, platform::display_holds_final() ? 1 : 0, mapped ? 1 : 0);
        closegraph();
        std::fflush(stderr);  // the child ends with _exit
        return 0;
    });
}

TEST(SdlLibrary, NoDisplayLoadsNoSdl) {
    const char* videos[] = {"", "none", "sdl"};
    for (const char* video : videos) {
        ChildRun run = graphics_in_child("", video, "");
        std::string want = std::string(video) == "sdl" ? "-2 0 0" : "0 0 0";
        EXPECT_EQ(run.output, want) << "JEUVIE_VIDEO=" << video;
    }
}

struct MissingCase {
    const char* name;
    const char* library;
    const char* loader_says;  // part of the loader's own reason
};

TEST(SdlLibrary, AWindowAskedForSaysWhySdlCannotBeLoaded) {
    if (!built_with_window()) GTEST_SKIP() << "built without SDL2";
    const MissingCase cases[] = {
        {"missing", "libjeuvie-absent.so.0", "cannot open shared object file"},
        {"not SDL", "libz.so.1", "undefined symbol: SDL_"},
    };
    for (const MissingCase& c : cases) {
        ChildRun run = graphics_in_child(":4321", "sdl", c.library);
        EXPECT_EQ(run.output, "-2 0 0") << c.name << ": " << run.errors;
        std::string prefix = std::string("Fenetre impossible : ") + c.library + " : ";
        EXPECT_EQ(run.errors.rfind(prefix, 0), 0u) << c.name << ": " << run.errors;
        EXPECT_NE(run.errors.find(c.loader_says), std::string::npos) << c.name << ": " << run.errors;
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << c.name << ": one line, " << run.errors;
    }
}

// A libSDL2 that breaks its contract (tests/support/sdl_defaillant.cpp):
// asked for, the window says once why it did not open, with a reason even
// when SDL gives none; not asked for, the choice goes on without it, silently.
struct BrokenCase {
    const char* name;
    const char* mode;    // JEUVIE_SDL_DEFAILLANT
    const char* video;   // JEUVIE_VIDEO
    const char* output;  // initgraph's result, whether the window holds, SDL mapped
    const char* errors;  // standard error, whole
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenSdl : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenSdl, SaysOnceWhyWithAReason) {
    if (!built_with_window()) GTEST_SKIP() << "built without SDL2";
    const BrokenCase& c = GetParam();
    setenv("JEUVIE_SDL_DEFAILLANT", c.mode, 1);
    ChildRun run = graphics_in_child(":4321", c.video, JEUVIE_SDL_DEFAILLANT);
    unsetenv("JEUVIE_SDL_DEFAILLANT");
    EXPECT_EQ(run.signal, 0) << "the child crashed";
    EXPECT_EQ(run.output, c.output);
    EXPECT_EQ(run.errors, c.errors);
}

INSTANTIATE_TEST_SUITE_P(
    SdlLibrary, BrokenSdl,
    ::testing::Values(
        BrokenCase{"no_reason_chosen", "sans_raison", "", "0 0 1", ""},
        BrokenCase{"no_reason_asked", "sans_raison", "sdl", "-2 0 1",
                   "Fenetre impossible : DISPLAY=:4321 : x11 : raison inconnue\n"},
        BrokenCase{"dummy_only_chosen", "factice", "", "0 0 1", ""},
        BrokenCase{"dummy_only_asked", "factice", "sdl", "-2 0 1",
                   "Fenetre impossible : DISPLAY=:4321 : aucun pilote video\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdlLibrary, TheAutomaticChoiceGoesOnWithoutItSilently) {
    if (!built_with_window()) GTEST_SKIP() << "built without SDL2";
    ChildRun run = graphics_in_child(":4321", "", "libjeuvie-absent.so.0");
    EXPECT_EQ(run.output, "0 0 0");  // standard output is a file here: no window, no terminal
    EXPECT_EQ(run.errors, "");
}

}  // namespace
