// library_seam: the name the window loads SDL2 by, changed for tests (a
// library that is missing, or one that is not SDL), without SDL's headers.
#pragma once

namespace platform::video {

void sdl_library_name_for_tests(const char* name);  // only before the first load

}  // namespace platform::video
