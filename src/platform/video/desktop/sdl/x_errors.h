// x_errors: the X server's error reports made harmless, and the loss of the
// connection made a plain end. Xlib's own handler ends the program with
// exit() at the first error report; closing the window meets one now and
// then (a request about a window the server has just let go), and from the
// exit sequence a second exit() would run the program's exit handlers twice.
// Its handler of a lost connection (the server gone, the connection killed
// by another client) exits too, from inside whichever call found the loss,
// and the exit sequence then waited for a key on the dead connection,
// spinning. Here the loss is said once on standard error and noted, and
// Xlib is told to return from the call instead of exiting; the window finds
// the loss noted after its call, touches the connection no more, and hands
// the end to the machine. SDL keeps the error handler it finds at the
// video's start and puts it back at the end, so the one set here covers
// SDL's close too.
// Limitations: a libX11 older than 1.7 cannot be told to return: it still
// exits from inside the call, the loss said and noted first.
#pragma once

namespace platform::video {

void quiet_x_errors();                  // where SDL brought Xlib in: errors dropped, a lost connection noted
void keep_going_on_x_loss(void* display);  // Xlib returns from a call that finds this connection lost
bool x_connection_lost();               // a connection to the X server was lost since the start

}  // namespace platform::video
