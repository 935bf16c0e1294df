// mouse_driver: the emulated DOS mouse driver (int 33h services 0, 1, 2, 3,
// 4, 7, 8, 0Fh and 10h).
//
// The position is absolute (the window reports pixels), so the mickey ratios
// are kept for callers but change nothing. Service 1 raises the show level by
// one with no cap, so the library's counter and the level always agree; the
// pointer shows only at level 0. Whatever alters the pointer on screen marks
// the display dirty; the presenter asks mouse_driver_pointer() where to draw it.
//
// A quick click (press and release both come in before the program queries)
// would never be seen, and one click is read by several queries in a row. So
// a button word the device brings stays reported for kHeldMs of program time
// from the first query that reports it before the next one comes; words that
// come meanwhile wait in turn, so several quick clicks stay that many. A word
// no query reported within kStaleMs is skipped: clicks made while the program
// was not looking at the mouse are not played back later. A slow press and
// release is reported as it happens.
#include "platform/events/mouse_driver.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <utility>

#include "platform/machine/display.h"
#include "platform/picture/framebuffer.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kHeldMs = std::chrono::milliseconds(50);
constexpr auto kStaleMs = std::chrono::milliseconds(500);
constexpr std::size_t kMaxWaiting = 16;

// One button word of the device, from when it came.
struct Word {
    uint16_t buttons;
    Clock::time_point came;
};

// The word reported now, and those the device brought since, waiting.
struct Buttons {
    uint16_t word = 0;
    Clock::time_point came{};             // when the device brought it
    std::optional<Clock::time_point> seen;  // the first query that reported it
    bool held = false;                      // brought by the device: it stays its time
    std::deque<Word> waiting;
};

Clock::time_point (*g_now)() = Clock::now;

struct Range {
    int16_t min, max;
};

struct Area {
    bool active;
    int16_t left, top, right, bottom;
};

struct Driver {
    int show_level = -1;
    int x = kScreenWidth / 2, y = kScreenHeight / 2;
    Buttons buttons;
    Range range_x{0, kScreenWidth - 1}, range_y{0, kScreenHeight - 1};
    uint16_t mickey_x = 8, mickey_y = 16;
    Area exclusion{false, 0, 0, 0, 0};
    long queries = 0;
    std::deque<SimMouse> queued;
};

Driver& driver() {
    static Driver& d = *new Driver;  // never destroyed: exit handlers still pump events into it
    return d;
}

bool inside(const Area& a, int x, int y) {
    return a.active && x >= a.left && x <= a.right && y >= a.top && y <= a.bottom;
}

PointerView view_of(const Driver& d) {
    bool shown = d.show_level == 0 && !inside(d.exclusion, d.x, d.y);
    return PointerView{shown, d.x, d.y};
}

bool same(const PointerView& a, const PointerView& b) {
    if (a.visible != b.visible) return false;
    return !a.visible || (a.x == b.x && a.y == b.y);
}

// Runs a change of the driver state and marks the display dirty when the
// pointer as seen on screen differs afterwards.
template <typename Change>
void change(Change&& body) {
    Driver& d = driver();
    PointerView before = view_of(d);
    body(d);
    if (!same(before, view_of(d))) display_mark_dirty();
}

// --- buttons in program time ----------------------------------------------------

// Set straight away (the simulation seam, a reset): never held.
void set_word(Buttons& b, uint16_t word) {
    b = Buttons{};
    b.word = word;
}

void take(Buttons& b, Word w) {
    b.word = w.buttons;
    b.came = w.came;
    b.seen.reset();
    b.held = true;
}

// A new word of the device must wait behind the one reported now.
bool holds(const Buttons& b, Clock::time_point now) {
    if (!b.held) return false;
    return b.seen ? now - *b.seen < kHeldMs : now - b.came < kHeldMs;
}

// The word reported now may give way to the next one waiting.
bool may_leave(const Buttons& b, Clock::time_point now) {
    return b.seen ? now - *b.seen >= kHeldMs : now - b.came > kStaleMs;
}

void device_word(Buttons& b, uint16_t word) {
    Clock::time_point now = g_now();
    if (b.waiting.empty() && word == b.word) return;
    if (b.waiting.empty() && !holds(b, now)) return take(b, Word{word, now});
    if (b.waiting.size() == kMaxWaiting) b.waiting.pop_back();
    b.waiting.push_back(Word{word, now});
}

uint16_t query_word(Buttons& b) {
    Clock::time_point now = g_now();
    while (!b.waiting.empty() && may_leave(b, now)) {
        take(b, b.waiting.front());
        b.waiting.pop_front();
    }
    if (!b.seen) b.seen = now;
    return b.word;
}

// The device's own word now: the last one it brought.
uint16_t latest_word(const Buttons& b) { return b.waiting.empty() ? b.word : b.waiting.back().buttons; }

// --- services ----------------------------------------------------------------------

int clamp_to(const Range& r, int v) { return std::clamp(v, int(r.min), int(r.max)); }

void clamp_position(Driver& d) {
    d.x = clamp_to(d.range_x, d.x);
    d.y = clamp_to(d.range_y, d.y);
}

Range range_of(uint16_t lo, uint16_t hi) {
    Range r{int16_t(lo), int16_t(hi)};
    if (r.min > r.max) std::swap(r.min, r.max);
    return r;
}

void reset(Driver& d, REGPACK& reg) {
    d.show_level = -1;
    d.x = kScreenWidth / 2;
    d.y = kScreenHeight / 2;
    d.range_x = Range{0, kScreenWidth - 1};
    d.range_y = Range{0, kScreenHeight - 1};
    d.mickey_x = 8;
    d.mickey_y = 16;
    d.exclusion.active = false;
    set_word(d.buttons, latest_word(d.buttons));  // a button held down stays down
    reg.r_ax = 0xFFFF;  // a driver is installed
    reg.r_bx = 3;       // with three buttons
}

void show(Driver& d) {
    ++d.show_level;
    d.exclusion.active = false;
}

void query(Driver& d, REGPACK& reg) {
    ++d.queries;
    if (!d.queued.empty()) {
        SimMouse next = d.queued.front();
        if (d.queued.size() > 1) d.queued.pop_front();
        else d.queued.clear();
        d.x = next.x;
        d.y = next.y;
        set_word(d.buttons, uint16_t(next.buttons));
        clamp_position(d);
    }
    reg.r_bx = query_word(d.buttons);
    reg.r_cx = uint16_t(d.x);
    reg.r_dx = uint16_t(d.y);
}

void set_exclusion(Driver& d, const REGPACK& reg) {
    d.exclusion = Area{true, int16_t(reg.r_cx), int16_t(reg.r_dx), int16_t(reg.r_si),
                       int16_t(reg.r_di)};
}

void service(Driver& d, REGPACK& reg) {
    switch (reg.r_ax) {
        case 0x00: reset(d, reg); break;
        case 0x01: show(d); break;
        case 0x02: --d.show_level; break;
        case 0x03: query(d, reg); break;
        case 0x04:
            d.x = int16_t(reg.r_cx);
            d.y = int16_t(reg.r_dx);
            clamp_position(d);
            break;
        case 0x07:
            d.range_x = range_of(reg.r_cx, reg.r_dx);
            clamp_position(d);
            break;
        case 0x08:
            d.range_y = range_of(reg.r_cx, reg.r_dx);
            clamp_position(d);
            break;
        case 0x0F:
            d.mickey_x = reg.r_cx;
            d.mickey_y = reg.r_dx;
            break;
        case 0x10: set_exclusion(d, reg); break;
        default: break;
    }
}

}  // namespace

void mouse_driver_call(REGPACK& reg) {
    change([&](Driver& d) { service(d, reg); });
}

void mouse_driver_move(int x, int y) {
    change([&](Driver& d) {
        d.x = x;
        d.y = y;
        clamp_position(d);
    });
}

void mouse_driver_buttons(uint16_t buttons) { set_word(driver().buttons, buttons); }

void mouse_driver_device_buttons(uint16_t buttons) { device_word(driver().buttons, buttons); }

void mouse_driver_clock(std::chrono::steady_clock::time_point (*now)()) { g_now = now ? now : Clock::now; }

void mouse_driver_queue(const SimMouse* states, std::size_t count) {
    driver().queued.assign(states, states + count);
}

int mouse_driver_show_level() { return driver().show_level; }

long mouse_driver_queries() { return driver().queries; }

PointerView mouse_driver_pointer() { return view_of(driver()); }

}  // namespace platform
