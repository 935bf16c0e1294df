// console_choice: JEUVIE_CONSOLE and the kind of standard input.
#include "platform/machine/console_choice.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/system.h"
#include "langue/traduction.h"

namespace platform {
namespace {

bool is(const char* text, const char* word) {
    return text && std::strcmp(text, word) == 0;
}

struct Choice {
    bool decided = false;
    bool window = false;
};

Choice the_choice;  // made before main, like the rest of the run's state

Choice& choice() { return the_choice; }

// JEUVIE_CONSOLE as the rule reads it: a name it does not know is said once
// and read as unset (an empty one is unset already).
const char* wanted_console() {
    const char* wanted = std::getenv("JEUVIE_CONSOLE");
    if (!wanted || !*wanted || is(wanted, "window") || is(wanted, "stdio")) return wanted;
    setting_unusable("JEUVIE_CONSOLE", wanted, N_("noms valides : window, stdio"),
                     N_("le choix automatique pris a la place"));
    return nullptr;
}

}  // namespace

ConsoleKind console_rule(const char* wanted, const video::Abilities* video, bool input_scripted) {
    if (video && video->own_text) return ConsoleKind::stdio;
    if (is(wanted, "window")) return ConsoleKind::window;
    if (is(wanted, "stdio")) return ConsoleKind::stdio;
    bool monitor = video && video->monitor;
    return monitor && !input_scripted ? ConsoleKind::window : ConsoleKind::stdio;
}

bool standard_input_scripted() {
    struct stat st {};
    if (fstat(STDIN_FILENO, &st) != 0) return false;  // no input at all
    return S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || S_ISREG(st.st_mode);
}

bool console_in_window() {
    Choice& c = choice();
    if (!c.decided) {
        const char* wanted = wanted_console();
        bool scripted = standard_input_scripted();
        // The video choice (which asks SDL for a display) only where it can change
        // the answer: a scripted run with the standard console never touches X.
        bool video_matters = !is(wanted, "stdio") && (is(wanted, "window") || !scripted);
        const video::Kind* video = video_matters ? video::video_choice() : nullptr;
        c.window = video_matters &&
                   console_rule(wanted, video ? &video->abilities : nullptr, scripted) ==
                       ConsoleKind::window;
        c.decided = true;
    }
    return c.window;
}

void console_set_window(bool window) {
    choice().decided = true;
    choice().window = window;
}

}  // namespace platform
