// library: SDL2 found at run time. The first call decides for the whole
// run: loaded and complete, or not there and why.
#include "platform/video/desktop/sdl/library.h"

#include <dlfcn.h>

#include "langue/traduction.h"

namespace platform::video {
namespace {

struct Loaded {
    bool tried = false;
    bool complete = false;
    std::string name = kSdlLibraryName;
    std::string why;  // when not complete
    SdlLibrary table{};
};

Loaded the_library;  // made before main: the exit sequence still closes the window through it

Loaded& loaded() { return the_library; }

// The loader's reason, or what stands for it when it gives none.
std::string loader_says() {
    const char* error = dlerror();
    return error ? error : _("raison inconnue");
}

// Every function of the table, or false and the first one missing.
bool resolve(void* handle, SdlLibrary& table, std::string& why) {
    bool complete = true;
#define JEUVIE_SDL_RESOLVE(name)                                                     \
    if (complete) {                                                                  \
        dlerror();                                                                   \
        void* symbol = dlsym(handle, "SDL_" #name);                                  \
        if (symbol) table.name = reinterpret_cast<decltype(table.name)>(symbol);     \
        else {                                                                       \
            why = loader_says();                                                     \
            complete = false;                                                        \
        }                                                                            \
    }
    JEUVIE_SDL_FUNCTIONS(JEUVIE_SDL_RESOLVE)
#undef JEUVIE_SDL_RESOLVE
    return complete;
}

void load(Loaded& state) {
    state.tried = true;
    void* handle = dlopen(state.name.c_str(), RTLD_NOW | RTLD_LOCAL);
    std::string reason;
    if (!handle) reason = loader_says();
    else if (!resolve(handle, state.table, reason)) dlclose(handle);
    else {
        state.complete = true;
        return;
    }
    state.why = state.name + " : " + reason;
}

}  // namespace

const SdlLibrary* sdl_library(std::string* why) {
    Loaded& state = loaded();
    if (!state.tried) load(state);
    if (state.complete) return &state.table;
    if (why) *why = state.why;
    return nullptr;
}

std::string sdl_error(const SdlLibrary& sdl, const std::string& instead) {
    const char* error = sdl.GetError();
    return error && *error ? error : instead;
}

void sdl_library_name_for_tests(const char* name) {
    Loaded& state = loaded();
    if (!state.tried) state.name = name;
}

}  // namespace platform::video
