// mouse_driver: the state of the emulated DOS mouse driver, which the int
// 33h services (dos/int33.cpp) read and change.
//
// The position is absolute (the window reports pixels), so the mickey ratios
// are kept for callers but change nothing. Service 1 raises the show level by
// one with no cap, so the library's counter and the level always agree; the
// pointer shows only at level 0; the presenter asks mouse_driver_pointer() where
// to draw it, and presents again when that changed.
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
    long words_read = 0;  // device words a query reported, each counted at its first
    std::deque<MouseState> queued;
};

Driver driver;  // made before main: the exit sequence still pumps events into it

bool inside(const Area& a, int x, int y) {
    return a.active && x >= a.left && x <= a.right && y >= a.top && y <= a.bottom;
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

// True when this query is the first to report a word the device brought.
bool query_word(Buttons& b, uint16_t& word) {
    Clock::time_point now = g_now();
    while (!b.waiting.empty() && may_leave(b, now)) {
        take(b, b.waiting.front());
        b.waiting.pop_front();
    }
    word = b.word;
    if (b.seen) return false;
    b.seen = now;
    return b.held;
}

// The device's own word now: the last one it brought.
uint16_t latest_word(const Buttons& b) { return b.waiting.empty() ? b.word : b.waiting.back().buttons; }

// --- the services' state -------------------------------------------------------------

int clamp_to(const Range& r, int v) { return std::clamp(v, int(r.min), int(r.max)); }

void clamp_position() {
    driver.x = clamp_to(driver.range_x, driver.x);
    driver.y = clamp_to(driver.range_y, driver.y);
}

Range range_of(int16_t lo, int16_t hi) {
    Range r{lo, hi};
    if (r.min > r.max) std::swap(r.min, r.max);
    return r;
}

}  // namespace

void mouse_driver_reset() {
    driver.show_level = -1;
    driver.x = kScreenWidth / 2;
    driver.y = kScreenHeight / 2;
    driver.range_x = Range{0, kScreenWidth - 1};
    driver.range_y = Range{0, kScreenHeight - 1};
    driver.mickey_x = 8;
    driver.mickey_y = 16;
    driver.exclusion.active = false;
    set_word(driver.buttons, latest_word(driver.buttons));  // a button held down stays down
}

void mouse_driver_show() {
    ++driver.show_level;
    driver.exclusion.active = false;
}

void mouse_driver_hide() { --driver.show_level; }

MouseState mouse_driver_query() {
    ++driver.queries;
    if (!driver.queued.empty()) {
        MouseState next = driver.queued.front();
        if (driver.queued.size() > 1) driver.queued.pop_front();
        else driver.queued.clear();
        driver.x = next.x;
        driver.y = next.y;
        set_word(driver.buttons, next.buttons);
        clamp_position();
    }
    uint16_t buttons = 0;
    if (query_word(driver.buttons, buttons)) ++driver.words_read;
    return MouseState{int16_t(driver.x), int16_t(driver.y), buttons};
}

void mouse_driver_move(int x, int y) {
    driver.x = x;
    driver.y = y;
    clamp_position();
}

void mouse_driver_range_x(int16_t low, int16_t high) {
    driver.range_x = range_of(low, high);
    clamp_position();
}

void mouse_driver_range_y(int16_t low, int16_t high) {
    driver.range_y = range_of(low, high);
    clamp_position();
}

void mouse_driver_mickeys(uint16_t x, uint16_t y) {
    driver.mickey_x = x;
    driver.mickey_y = y;
}

void mouse_driver_exclude(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    driver.exclusion = Area{true, left, top, right, bottom};
}

void mouse_driver_buttons(uint16_t buttons) { set_word(driver.buttons, buttons); }

void mouse_driver_device_buttons(uint16_t buttons) { device_word(driver.buttons, buttons); }

void mouse_driver_clock(std::chrono::steady_clock::time_point (*now)()) { g_now = now ? now : Clock::now; }

void mouse_driver_queue(const MouseState* states, std::size_t count) {
    driver.queued.assign(states, states + count);
}

int mouse_driver_show_level() { return driver.show_level; }

long mouse_driver_queries() { return driver.queries; }

long mouse_driver_words_read() { return driver.words_read; }

PointerView mouse_driver_pointer() {
    bool shown = driver.show_level == 0 && !inside(driver.exclusion, driver.x, driver.y);
    return PointerView{shown, driver.x, driver.y, driver.show_level == 0};
}

}  // namespace platform
