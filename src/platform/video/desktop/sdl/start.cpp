// start: the first of SDL's video drivers that shows a window, tried in
// SDL's order, or the one SDL_VIDEODRIVER names.
#include "platform/video/desktop/sdl/start.h"

#include <strings.h>

#include <cstdlib>

#include "platform/video/desktop/sdl/x_errors.h"
#include "langue/traduction.h"

namespace platform::video {
namespace {

const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool shows_nothing(const char* driver) {
    for (const char* fake : {"offscreen", "dummy", "evdev"})
        if (strcasecmp(driver, fake) == 0) return true;
    return false;
}

// Starts SDL's video on driver (nullptr: SDL_VIDEODRIVER's or SDL's own
// choice); false, with SDL's reason added to why, unless it shows a picture.
bool start_driver(const SdlLibrary& sdl, const char* driver, std::string& why) {
    if (driver) sdl.SetHint(SDL_HINT_VIDEODRIVER, driver);
    quiet_x_errors();  // before the start, where SDL takes the handler it will put back
    if (sdl.InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (video_shows(sdl)) return true;
        const char* current = sdl.GetCurrentVideoDriver();
        sdl.QuitSubSystem(SDL_INIT_VIDEO);
        sdl.SetError("%s shows no window", current ? current : "?");
    }
    if (!why.empty()) why += "; ";
    const char* named = driver ? driver : variable("SDL_VIDEODRIVER");
    why += sdl_error(sdl, std::string(named ? named : "?") + " : raison inconnue");
    return false;
}

}  // namespace

bool display_present() {
    return variable("DISPLAY") || variable("WAYLAND_DISPLAY") || variable("SDL_VIDEODRIVER");
}

std::string display_named() {
    std::string named;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = variable(name);
        if (!value) continue;
        if (!named.empty()) named += ' ';
        named += std::string(name) + '=' + value;
    }
    return named.empty() ? _("DISPLAY et WAYLAND_DISPLAY vides") : named;
}

bool video_shows(const SdlLibrary& sdl) {
    const char* current = sdl.GetCurrentVideoDriver();
    return current && !shows_nothing(current);
}

bool start_video(const SdlLibrary& sdl, std::string& why) {
    if (variable("SDL_VIDEODRIVER")) return start_driver(sdl, nullptr, why);  // SDL reads it itself
    for (int i = 0; i < sdl.GetNumVideoDrivers(); ++i) {
        const char* driver = sdl.GetVideoDriver(i);
        if (driver && !shows_nothing(driver) && start_driver(sdl, driver, why)) return true;
    }
    sdl.ResetHint(SDL_HINT_VIDEODRIVER);
    if (why.empty()) why = _("aucun pilote video");  // SDL has none that shows a window
    return false;
}

}  // namespace platform::video
