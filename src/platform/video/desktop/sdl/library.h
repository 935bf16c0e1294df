// library: SDL2, loaded with dlopen the first time a window is thought
// of, and reached through this table of its functions. No program links
// SDL: a run without a window never maps it, and a machine without it still
// plays in the terminal or nowhere. SDL's headers give the types only.
// Limitations: loaded once and kept for the rest of the run (X's libraries
// behind it do not take an unload); not thread-safe, as the window is not.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/video/desktop/sdl/library_seam.h"

namespace platform::video {

// Every SDL function the window calls, by its name without "SDL_". SDL 2.24
// is the oldest that has them all (ResetHint).
#define JEUVIE_SDL_FUNCTIONS(F)                                                              \
    F(SetHint) F(ResetHint) F(GetError) F(SetError) F(InitSubSystem) F(QuitSubSystem)        \
    F(Quit) F(WasInit) F(GetNumVideoDrivers) F(GetVideoDriver) F(GetCurrentVideoDriver)      \
    F(GetDisplayUsableBounds) F(CreateWindow) F(DestroyWindow) F(SetWindowTitle)             \
    F(SetWindowIcon) F(GetWindowFlags) F(SetWindowFullscreen) F(GetWindowSurface)            \
    F(UpdateWindowSurface) F(UpdateWindowSurfaceRects) F(CreateRGBSurfaceWithFormat)         \
    F(FreeSurface) F(LockSurface) F(UnlockSurface) F(MapRGB) F(ShowCursor)                   \
    F(StartTextInput) F(WaitEventTimeout) F(PollEvent) F(HasEvents) F(EventState)           \
    F(SetClipboardText) F(GetClipboardText) F(free)

struct SdlLibrary {
#define JEUVIE_SDL_POINTER(name) decltype(&::SDL_##name) name;
    JEUVIE_SDL_FUNCTIONS(JEUVIE_SDL_POINTER)
#undef JEUVIE_SDL_POINTER
};

inline constexpr const char* kSdlLibraryName = "libSDL2-2.0.so.0";  // SDL2's run-time name

// SDL's table, loaded on first call; nullptr when the library is missing or
// lacks a function, why then saying "<library> : <the loader's reason>".
const SdlLibrary* sdl_library(std::string* why = nullptr);

// SDL's last error, or instead where it is empty (or NULL, against SDL's word).
std::string sdl_error(const SdlLibrary& sdl, const std::string& instead);

}  // namespace platform::video
