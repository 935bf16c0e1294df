// terminal_probe: the query, its answers, and the choice of a mode.
#include "platform/video/terminal/probe.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace platform::video {
namespace {

// Finds out what the terminal can do from two sources, environment variables and its own replies
// to one query, and turns them into a display mode and a clipboard decision. The environment is
// read first, since it decides whether probing is worthwhile. The probe folds each reply into the
// abilities and keeps other input for the caller; the choices are then plain functions of both
// results.
constexpr int kPixelMouseMode = 1016;

// A null text matches nothing, so an unset variable's getenv result can be passed as it is.
bool starts_with(const char* text, const char* prefix) {
    return text && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// A variable set to an empty string counts as unset.
bool is_set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The terminals that take a program's OSC 52 copies as they come, by the
// names they give themselves.
constexpr const char* kCopyTerms[] = {"xterm-kitty", "foot", "alacritty", "wezterm",
                                      "xterm-ghostty", "contour"};
constexpr const char* kCopyPrograms[] = {"WezTerm", "ghostty", "contour"};

// A bad override is only recorded: copies stays -1, so takes_copies goes on to its other tests.
void read_copies(TermEnvironment& env, const char* term) {
    const char* forced = std::getenv("JEUVIE_OSC52");
    if (forced && *forced) {
        if (std::strcmp(forced, "1") == 0 || std::strcmp(forced, "0") == 0)
            env.copies = forced[0] - '0';
        else
            env.bad_copies = forced;
    }
    const char* program = std::getenv("TERM_PROGRAM");
    // TERM is matched by prefix, so a longer name such as foot-extra counts too, while
    // TERM_PROGRAM must match whole.
    for (const char* name : kCopyTerms) env.copies_by_name = env.copies_by_name || starts_with(term, name);
    for (const char* name : kCopyPrograms)
        env.copies_by_name = env.copies_by_name || (program && std::strcmp(program, name) == 0);
    env.copies_by_name = env.copies_by_name || is_set("KITTY_WINDOW_ID") || is_set("WT_SESSION");
}

}  // namespace

// True means the event was an answer, even one with no usable value, so that the probe does not
// keep it as input.
bool take_answer(const TermEvent& e, TermAbilities& a) {
    switch (e.kind) {
        case TermEventKind::attributes:
            a.answered = true;
            a.sixel = e.code == 1;
            a.clipboard = e.button == 1;
            return true;
        case TermEventKind::kitty_reply:
            a.kitty = a.kitty || e.code == 1;
            return true;
        case TermEventKind::mode_state:
            // 0: the mode is unknown; 1 to 4: set, reset, always set, always reset.
            if (e.code == kPixelMouseMode) a.pixel_mouse = e.button == 1 || e.button == 2;
            return true;
        case TermEventKind::graphics_size:
            // Width and height are stored together or not at all, so one is never known without
            // the other.
            if (e.code == 0 && e.column > 0 && e.row > 0)
                a.image_width = e.column, a.image_height = e.row;
            return true;
        case TermEventKind::cell_size:
            if (e.column > 0 && e.row > 0) a.cell_width = e.column, a.cell_height = e.row;
            return true;
        default:
            return false;
    }
}

TermEnvironment read_environment() {
    TermEnvironment env;
    // An unknown value clears forced again and leaves the mode at blocks, so detection runs as if
    // nothing had been set.
    const char* forced = std::getenv("JEUVIE_TERMINAL");
    if (forced && *forced) {
        env.forced = true;
        if (std::strcmp(forced, "sixel") == 0)
            env.mode = TermMode::sixel;
        else if (std::strcmp(forced, "kitty") == 0)
            env.mode = TermMode::kitty;
        else if (std::strcmp(forced, "blocks") == 0)
            env.mode = TermMode::blocks;
        else
            env.forced = false, env.bad_value = forced;
    }
    const char* term = std::getenv("TERM");
    env.multiplexer =
        is_set("TMUX") || is_set("STY") || starts_with(term, "screen") || starts_with(term, "tmux");
    read_copies(env, term);
    return env;
}

// The order matters: an explicit 0 or 1 wins even inside a multiplexer, which in turn outweighs
// the device attributes and the names.
bool takes_copies(const TermEnvironment& env, const TermAbilities& a) {
    if (env.copies >= 0) return env.copies == 1;
    if (env.multiplexer) return false;
    return a.clipboard || env.copies_by_name;
}

bool should_probe(const TermEnvironment& env) {
    if (env.forced) return env.mode != TermMode::blocks;  // still: the cell's size, the mouse
    return !env.multiplexer;
}

// Kitty is preferred when both protocols are reported. A terminal that never answered has neither
// flag set and gets blocks.
TermMode choose_mode(const TermEnvironment& env, const TermAbilities& a) {
    if (env.forced) return env.mode;
    if (env.multiplexer) return TermMode::blocks;
    if (a.kitty) return TermMode::kitty;
    if (a.sixel) return TermMode::sixel;
    return TermMode::blocks;
}

TermAbilities probe_terminal(int in_fd, int out_fd, TermInputStream& stream, TermInputKept& kept) {
    TermAbilities a;
    const char* query = kProbeQuery;
    // The size less one leaves out the closing NUL. Short writes go on from where they stopped,
    // and a failed one returns with nothing known.
    for (std::size_t left = sizeof kProbeQuery - 1; left > 0;) {
        ssize_t n = ::write(out_fd, query, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return a;
        query += n, left -= static_cast<std::size_t>(n);
    }
    using Clock = std::chrono::steady_clock;
    // One deadline for the whole wait: keys typed meanwhile wake the loop but do not extend it.
    const auto end = Clock::now() + std::chrono::milliseconds(kProbeWaitMs);
    std::vector<unsigned char>& bytes = kept.bytes;
    while (!a.answered) {
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) break;
        pollfd p{in_fd, POLLIN, 0};
        // A timeout or an interrupted wait goes back to the deadline check above.
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        unsigned char chunk[512];
        ssize_t n = ::read(in_fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
        std::size_t at = 0;
        // Parsing stops at the device attributes; bytes read after them stay in kept.bytes for the
        // caller.
        while (at < bytes.size() && !a.answered) {
            TermEvent event;
            // With complete false, an ESC at the end of a read waits for more bytes and is not
            // taken for the Escape key.
            std::size_t used = stream.parse(bytes.data() + at, bytes.size() - at, false, event);
            if (used == 0) break;  // the rest of a sequence is on its way
            if (!take_answer(event, a) && event.kind != TermEventKind::none) kept.events.push_back(event);
            at += used;
        }
        // Only parsed bytes go. A sequence cut by the read stays at the front, where the next read
        // completes it.
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<long>(at));
    }
    return a;
}

}  // namespace platform::video
