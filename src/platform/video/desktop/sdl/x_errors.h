// x_errors: the X server's error reports made harmless. Xlib's own handler
// ends the program with exit() at the first one; closing the window meets
// one now and then (a request about a window the server has just let go),
// and from the exit sequence a second exit() would run the program's exit
// handlers twice. SDL keeps the handler it finds at the video's start and
// puts it back at the end, so the one set here covers SDL's close too.
#pragma once

namespace platform::video {

void quiet_x_errors();  // where SDL brought Xlib in: its errors are dropped from now on

}  // namespace platform::video
