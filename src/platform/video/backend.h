// video backends: one small interface, one file a backend.
//
//   sdl       a real window (SDL2), scaled by a whole factor and letterboxed
//   terminal  sixel or kitty images where the terminal takes them, else
//             Unicode half blocks in the 16 ANSI colours
//   none      no input and no output: the frame buffer only
//   canvas    the web page's canvas (the web build only)
//
// JEUVIE_VIDEO chooses; unset, sdl when it was built and a window opens on
// the display present (never one of SDL's stand-ins that show nothing), else
// terminal when standard output is a terminal, else none. The web build
// always shows the canvas unless JEUVIE_VIDEO is none.
#pragma once

#include <memory>
#include <string>

#include "platform/dos.h"
#include "platform/picture/framebuffer.h"

namespace platform::video {

struct Frame {
    const FrameBuffer& screen;  // the picture, without the pointer
    PointerView pointer;        // where the driver's pointer is, and whether it shows
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool open() = 0;                     // false when the device cannot be opened
    virtual void present(const Frame& frame) = 0;
    virtual void pump(int wait_ms) = 0;          // deliver events to input.h, waiting up to wait_ms for one
    virtual void close() = 0;
    virtual std::string why_not_open() const { return {}; }  // after a failed open: what stood in the way
};

std::unique_ptr<Backend> make_none();
std::unique_ptr<Backend> make_sdl();       // nullptr when built without SDL2
std::unique_ptr<Backend> make_terminal();  // nullptr until the terminal backend exists
bool sdl_can_show();                       // SDL's video starts on a driver that shows a window
std::unique_ptr<Backend> make_canvas();    // the web page's canvas (web build only)
const char* video_choice();                // the backend JEUVIE_VIDEO and the environment choose
std::unique_ptr<Backend> make_backend(const char*& name);  // the chosen one (sdl comes open), its name

}  // namespace platform::video
