// sdl_defaillant: a libSDL2 that breaks its contract, loaded by the window
// in SDL's place (by its path through the library's seam, or found under
// SDL's own name through LD_LIBRARY_PATH). Every function the window calls
// is here, so the load succeeds; what its video does is chosen by
// JEUVIE_SDL_DEFAILLANT:
//   sans_raison  (or unset) the x11 driver fails to start and SDL_GetError answers NULL
//   factice      the only driver is SDL's dummy, which shows nothing
// Limitations: no window ever opens; the functions after a started video
// are stubs of no use, typed loosely (SDL's headers are not included, so
// that nothing here can lean on the real library).
#include <cstdlib>
#include <cstring>

namespace {

bool factice() {
    const char* mode = std::getenv("JEUVIE_SDL_DEFAILLANT");
    return mode && std::strcmp(mode, "factice") == 0;
}

}  // namespace

extern "C" {

const char* SDL_GetError() { return factice() ? "" : nullptr; }
int SDL_SetError(const char*, ...) { return -1; }
int SDL_InitSubSystem(unsigned) { return -1; }
int SDL_GetNumVideoDrivers() { return 1; }
const char* SDL_GetVideoDriver(int index) {
    if (index != 0) return nullptr;
    return factice() ? "dummy" : "x11";
}
const char* SDL_GetCurrentVideoDriver() { return nullptr; }
unsigned SDL_WasInit(unsigned) { return 0; }
int SDL_SetHint(const char*, const char*) { return 1; }
int SDL_ResetHint(const char*) { return 1; }
void SDL_QuitSubSystem(unsigned) {}
void SDL_Quit() {}

// Never reached: no video starts.
int SDL_GetDisplayUsableBounds() { return -1; }
void* SDL_CreateWindow() { return nullptr; }
void SDL_DestroyWindow() {}
void SDL_SetWindowTitle() {}
void SDL_SetWindowIcon() {}
unsigned SDL_GetWindowFlags() { return 0; }
int SDL_SetWindowFullscreen() { return -1; }
void* SDL_GetWindowSurface() { return nullptr; }
int SDL_UpdateWindowSurface() { return -1; }
int SDL_UpdateWindowSurfaceRects() { return -1; }
void* SDL_CreateRGBSurfaceWithFormat() { return nullptr; }
void SDL_FreeSurface() {}
int SDL_LockSurface() { return -1; }
void SDL_UnlockSurface() {}
unsigned SDL_MapRGB() { return 0; }
int SDL_ShowCursor() { return 0; }
void SDL_StartTextInput() {}
int SDL_WaitEventTimeout() { return 0; }
int SDL_PollEvent() { return 0; }
int SDL_HasEvents() { return 0; }
int SDL_EventState() { return 0; }
int SDL_SetClipboardText() { return -1; }
char* SDL_GetClipboardText() { return nullptr; }
void SDL_free() {}

}  // extern "C"
