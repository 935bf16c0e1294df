// terminal_probe: what the terminal can show, asked once when the backend
// opens: sixel graphics (in its device attributes), the kitty graphics
// protocol (its own query), mouse reports in pixels (mode 1016's state), a
// cell's size in pixels and the largest sixel image it draws, all in one
// write; the device attributes come last and end the wait, so a terminal
// that answers costs one round trip and a silent one at most kProbeWaitMs,
// once a run (the backend keeps the answers from one game to the next).
//
// JEUVIE_TERMINAL=sixel, kitty or blocks forces the mode. Inside tmux or
// screen, which do not pass images on, nothing is asked and half blocks are
// used unless forced. Whether the terminal takes copies to the clipboard
// (OSC 52) is known from its answers and its name (takes_copies).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/video/terminal/input.h"

namespace platform::video {

constexpr int kProbeWaitMs = 200;
constexpr char kProbeQuery[] =
    "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\"  // kitty graphics: answers OK when it can
    "\x1b[?1016$p"                                // is there a mouse mode in pixels
    "\x1b[16t"                                    // a cell's size in pixels
    "\x1b[?2;1;0S"                                // the largest sixel image (XTSMGRAPHICS)
    "\x1b[c";                                     // device attributes, answered by all

struct TermAbilities {
    bool answered = false;  // the device attributes came
    bool sixel = false;
    bool kitty = false;
    bool pixel_mouse = false;             // mode 1016 is known
    int cell_width = 0, cell_height = 0;  // 0 when unknown
    int image_width = 0, image_height = 0;  // the largest sixel image; 0 when unknown
    bool clipboard = false;               // its device attributes list clipboard access (52)
};

enum class TermMode { blocks, sixel, kitty };

// Takes one parsed answer; false when the event is no answer (a key, say).
bool take_answer(const TermEvent& event, TermAbilities& abilities);

// What the environment says: the mode forced by JEUVIE_TERMINAL (and
// whether it is), and whether a multiplexer stands between us and the
// terminal (TMUX, STY, or TERM starting screen or tmux).
struct TermEnvironment {
    bool forced = false;
    TermMode mode = TermMode::blocks;
    bool multiplexer = false;
    std::string bad_value;  // a JEUVIE_TERMINAL that is none of the three, else empty
    int copies = -1;        // JEUVIE_OSC52: 1 the terminal takes copies, 0 it does not, -1 unset
    bool copies_by_name = false;  // TERM, TERM_PROGRAM or the like name a terminal that takes them
    std::string bad_copies;       // a JEUVIE_OSC52 that is neither 1 nor 0, else empty
};
TermEnvironment read_environment();

// Whether a copy sent as OSC 52 reaches the system's clipboard: JEUVIE_OSC52
// when set; else never through tmux or screen (tmux takes none from a
// program unless its set-clipboard is on, screen passes none on); else the
// terminal's device attributes listing 52, or its name: kitty, foot,
// Alacritty, WezTerm, Ghostty, contour and Windows Terminal take them as
// they come. xterm (its disallowedWindowOps), GNOME's terminals, Konsole
// and iTerm2 take none unless their user allows it, which nothing tells.
bool takes_copies(const TermEnvironment& env, const TermAbilities& abilities);

bool should_probe(const TermEnvironment& env);  // false: half blocks or forced, nothing to ask
TermMode choose_mode(const TermEnvironment& env, const TermAbilities& abilities);

// What came during the probe besides the answers, in its order: the events
// parsed (keys typed meanwhile), then the bytes not parsed yet, which the
// stream given to the probe goes on with.
struct TermInputKept {
    std::vector<TermEvent> events;
    std::vector<unsigned char> bytes;
};

// Writes the query to out_fd and reads the answers from in_fd through
// stream until the device attributes or the wait is over.
TermAbilities probe_terminal(int in_fd, int out_fd, TermInputStream& stream, TermInputKept& kept);

}  // namespace platform::video
