// start: SDL's video started on a driver that shows a window. Without a
// display server SDL would still find a stand-in (off-screen, dummy, a
// console's evdev) and the program would play unseen: those never count.
#pragma once

#include <string>

#include "platform/video/desktop/sdl/library.h"

namespace platform::video {

bool display_present();      // DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER is set
std::string display_named();  // those that are set, for the reason a window did not open
bool start_video(const SdlLibrary& sdl, std::string& why);  // false, SDL's reasons added to why
bool video_shows(const SdlLibrary& sdl);  // the video already started is on a driver that shows

}  // namespace platform::video
