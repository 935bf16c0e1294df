// video backends: the monitors behind one interface, one file a backend.
//
//   sdl       a real window (SDL2), scaled by a whole factor and letterboxed
//   terminal  sixel or kitty images where the terminal takes them, else
//             Unicode half blocks in the 16 ANSI colours (terminal/)
//   none      no input and no output: the frame buffer only
//   canvas    the web page's canvas (the web build only)
//
// A backend is handed a Frame that carries all it shows, and gives what the
// user does to events/input.h: keys, the mouse, the window's close, and the
// platform keys (F11, F12, Pause), which the machine handles; and, where the
// program takes them, its pastes to events/clipboard.h (Ctrl+V in a window,
// a terminal's bracketed paste, the page's paste). What differs
// between backends is asked of their Abilities, never of their names.
//
// JEUVIE_VIDEO chooses; unset, sdl when it was built and a window opens on
// the display present (never one of SDL's stand-ins that show nothing), else
// terminal when standard output is a terminal, else none. The web build
// always shows the canvas unless JEUVIE_VIDEO is none.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "langue/traduction.h"
#include "platform/picture/drawn_text.h"
#include "platform/picture/framebuffer.h"
#include "platform/picture/pointer.h"
#include "platform/picture/text_screen.h"

namespace platform::video {

struct Frame {
    const FrameBuffer& screen;            // the picture, without the pointer
    PointerView pointer;                  // where the driver's pointer is, and whether it shows
    const std::vector<DrawnText>& texts;  // what outtextxy drew, while the backend wants it
    const char* title;                    // the window's name
    bool paused;                          // the Pause key holds the program
    const TextScreen* text;               // the console's text screen while it is shown, else nullptr
};

struct Abilities {
    bool keyboard;          // keys and the mouse come from it
    bool own_text;          // its text screen is the device's own (a terminal): the console is stdio
    bool monitor;           // the PC's monitor: the window console's text screen shows on it
    bool holds_final;       // keeps a failing end's last screen until a key (a window)
    bool wants_texts;       // draws outtextxy's texts as characters: Frame::texts is kept for it
    bool clipboard;         // a copy reaches the system's clipboard (copy_text)
};

//                                       keyboard own_text monitor holds_final wants_texts clipboard
inline constexpr Abilities kWindowAbilities{true, false, true, true, false, true};
inline constexpr Abilities kCanvasAbilities{true, false, true, false, false, true};
inline constexpr Abilities kTerminalAbilities{true, true, false, false, true, true};  // at most
inline constexpr Abilities kNoAbilities{false, false, false, false, false, false};

inline constexpr char kNoClipboard[] = N_("pas de presse-papiers sur cet écran");  // why a copy cannot be made

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool open(const char* title) = 0;    // false when the device cannot be opened
    virtual void present(const Frame& frame) = 0;
    virtual void pump(int wait_ms) = 0;          // deliver events to input.h, waiting up to wait_ms for one
    virtual void close() = 0;
    virtual Abilities abilities() const = 0;     // as it is now (the terminal's change with its size)
    virtual void toggle_full_screen() {}         // F11, where the device has a full screen
    virtual void picture_overwritten() {}        // something else wrote over it: the next present draws all
    virtual std::string why_not_open() const { return {}; }  // after a failed open: what stood in the way
    // Where it shows outtextxy's texts as characters (a terminal in half
    // blocks): the rows of text the screen's height shows, as laid out now,
    // each an equal band of it from the top; 0 where texts are drawn in pixels.
    virtual int text_rows() const { return 0; }
    // UTF-8 text onto the system's clipboard: "" once it is there (or handed
    // to the page, which writes it), else why not, in French and UTF-8.
    virtual std::string copy_text(const std::string&) { return _(kNoClipboard); }
};

// A kind of backend, before one is made: what the console's choice needs.
struct Kind {
    Abilities abilities;
    std::unique_ptr<Backend> (*make)();
};

std::unique_ptr<Backend> make_none();
std::unique_ptr<Backend> make_sdl();       // nullptr when built without SDL2
std::unique_ptr<Backend> make_terminal();
bool sdl_can_show();                       // SDL's video starts on a driver that shows a window
std::unique_ptr<Backend> make_canvas();    // the web page's canvas (web build only)

const Kind* video_choice();                // what JEUVIE_VIDEO and the environment choose; nullptr: none valid
std::unique_ptr<Backend> make_backend(const char* title);  // the chosen one, open, or nullptr

}  // namespace platform::video
