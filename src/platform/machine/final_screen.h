// final_screen: the window console's last picture after a failing end.
//
// The PC's monitor kept the last text after the program ended; a window
// closes with its program, so a message printed just before an exit with a
// failure (a pattern file with bad data, status 1) would only flash by, and
// a user who started the game from a desktop launcher would never see why it
// ended. After an exit whose status is not 0 the window stays, as it was,
// until a key is pressed or the window is closed; the status is kept. An end
// with status 0 closes at once, and so does every display that shows no
// window (none, the terminal) or that outlives the program (the web page),
// and one that can bring no key any more (its display lost, its window
// destroyed by another program), before or during the hold.
#pragma once

namespace platform {

bool final_screen_holds(int status);  // an exit with that status waits, as the display is now
void final_screen_hold(int status);   // the exit sequence's first step: waits when it holds

}  // namespace platform
