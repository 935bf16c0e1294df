// terminal_input: the escape-sequence parser of the terminal backend.
//
// Limitations: modifiers of cursor and function keys are ignored (Ctrl+Left
// is Left), but for Shift alone on an arrow; Alt+key arrives as Escape and
// then the key (but for Alt+P, Alt+] and Alt+_, which start strings, unless
// nothing follows in time); characters beyond ASCII are dropped; a sequence or a string longer than 4096 bytes is
// dropped whole by TermInputStream.
#include "platform/video/terminal/input.h"

#include <utility>

#include "platform/events/clipboard.h"

namespace platform::video {
namespace {

constexpr unsigned char kEsc = 0x1B;
// What the parser looks at of one sequence: far more than any answer to our
// questions, however many attributes a terminal lists.
constexpr size_t kLongestSequence = 4096;
constexpr size_t kLongestString = 4096;

// Scan codes of the extended keys.
constexpr int kUp = 72, kDown = 80, kLeft = 75, kRight = 77;
constexpr int kHome = 71, kEnd = 79, kPageUp = 73, kPageDown = 81;
constexpr int kInsert = 82, kDelete = 83, kF1 = 59, kShiftTab = 15;

size_t emit(TermEvent& event, TermEventKind kind, int code, size_t used) {
    event = TermEvent{};
    event.kind = kind;
    event.code = code;
    return used;
}

size_t emit_extended(TermEvent& event, int scan, size_t used) {
    return emit(event, scan ? TermEventKind::extended : TermEventKind::none, scan, used);
}

// The key of a final letter shared by CSI and SS3 sequences; 0 if none.
int letter_scan(unsigned char final) {
    switch (final) {
        case 'A':
            return kUp;
        case 'B':
            return kDown;
        case 'C':
            return kRight;
        case 'D':
            return kLeft;
        case 'H':
            return kHome;
        case 'F':
            return kEnd;
        case 'P':
            return kF1;
        case 'Q':
            return kF1 + 1;
        case 'R':
            return kF1 + 2;
        case 'S':
            return kF1 + 3;
        case 'Z':
            return kShiftTab;
        default:
            return 0;
    }
}

// Shift and an arrow: ESC [ 1 ; 2 A..D (xterm's modifier 2, Shift alone) or
// ESC [ a..d (rxvt's), as the arrow's scan code + 128, which no BIOS key
// gives; 0 for any other sequence.
constexpr int kShifted = 128;
int shifted_arrow_scan(unsigned char final, int count, int modifier) {
    if (final >= 'a' && final <= 'd' && count == 0) return letter_scan(final - 'a' + 'A') + kShifted;
    if (final >= 'A' && final <= 'D' && count >= 2 && modifier == 2) return letter_scan(final) + kShifted;
    return 0;
}

// ESC [ n ~ : the key of n; F11, F12 and a paste's start are negative markers.
constexpr int kF11Marker = -11, kF12Marker = -12, kPasteMarker = -200;
constexpr char kPasteEnd[] = "\x1b[201~";
constexpr size_t kPasteEndLength = sizeof kPasteEnd - 1;
int tilde_scan(int n) {
    switch (n) {
        case 1:
        case 7:
            return kHome;
        case 2:
            return kInsert;
        case 3:
            return kDelete;
        case 4:
        case 8:
            return kEnd;
        case 5:
            return kPageUp;
        case 6:
            return kPageDown;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return kF1 + (n - 11);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return kF1 + 5 + (n - 17);
        case 23:
            return kF11Marker;
        case 24:
            return kF12Marker;
        case 200:
            return kPasteMarker;
        default:
            return 0;
    }
}

// Up to three numeric parameters of a CSI body, separated by ';'.
struct Params {
    int value[3] = {0, 0, 0};
    int count = 0;
    bool private_marker = false;  // the body starts with '<'
};

Params read_params(const unsigned char* body, size_t length) {
    Params p;
    size_t i = 0;
    if (length > 0 && body[0] == '<') {
        p.private_marker = true;
        i = 1;
    }
    int index = 0;
    if (i < length) p.count = 1;
    for (; i < length; ++i) {
        unsigned char c = body[i];
        if (c == ';') {
            ++index;
            if (index < 3) p.count = index + 1;
            continue;
        }
        if (c < '0' || c > '9' || index >= 3) continue;
        int& v = p.value[index];
        if (v < 100000) v = v * 10 + (c - '0');
    }
    return p;
}

size_t emit_mouse(TermEvent& event, const Params& p, bool release, size_t used) {
    event = TermEvent{};
    if (p.count < 3) return used;
    event.kind = TermEventKind::mouse;
    event.button = p.value[0];
    event.column = p.value[1];
    event.row = p.value[2];
    event.release = release;
    return used;
}

size_t emit_tilde(TermEvent& event, const Params& p, size_t used) {
    int scan = tilde_scan(p.value[0]);
    if (scan == kF11Marker) return emit(event, TermEventKind::fullscreen, 0, used);
    if (scan == kF12Marker) return emit(event, TermEventKind::screenshot, 0, used);
    if (scan == kPasteMarker) return emit(event, TermEventKind::paste_begins, 0, used);
    return emit_extended(event, scan, used);
}

// ESC [ ? ... c (device attributes), ESC [ ? mode ; state $ y (a mode's
// state) or ESC [ ? 2 ; status ; width ; height S (the largest sixel image);
// the body is what lies between '[' and the final byte.
size_t emit_private_answer(TermEvent& event, const unsigned char* body, size_t length,
                           unsigned char final, size_t used) {
    event = TermEvent{};
    int values[4] = {0, 0, 0, 0}, index = 0, value = 0;
    bool sixel = false, clipboard = false;
    for (size_t i = 1; i <= length; ++i) {
        unsigned char c = i < length ? body[i] : ';';
        if (c >= '0' && c <= '9') {
            if (value < 100000) value = value * 10 + (c - '0');
            continue;
        }
        if (c != ';' && c != '$') continue;
        sixel = sixel || value == 4;
        clipboard = clipboard || value == 52;
        if (index < 4) values[index] = value;
        ++index, value = 0;
    }
    constexpr int kSixelGeometry = 2;  // XTSMGRAPHICS's item for the image's size
    if (final == 'c') {
        event.kind = TermEventKind::attributes;
        event.code = sixel ? 1 : 0;
        event.button = clipboard ? 1 : 0;
    } else if (final == 'y' && length > 0 && body[length - 1] == '$') {
        event.kind = TermEventKind::mode_state;
        event.code = values[0];
        event.button = values[1];
    } else if (final == 'S' && values[0] == kSixelGeometry && index >= 2) {
        event.kind = TermEventKind::graphics_size;
        event.code = values[1];
        if (index >= 4) event.column = values[2], event.row = values[3];
    }
    return used;
}

// ESC [ 6 ; height ; width t
size_t emit_cell_size(TermEvent& event, const Params& p, size_t used) {
    event = TermEvent{};
    event.kind = TermEventKind::cell_size;
    event.row = p.value[1];
    event.column = p.value[2];
    return used;
}

// A string (ESC P, ESC ], ESC _) up to ST (ESC \) or, for ESC ], BEL. An
// APC that starts with G is a kitty graphics reply.
size_t parse_string(const unsigned char* bytes, size_t n, bool complete, TermEvent& event) {
    for (size_t i = 2; i < n && i < kLongestString; ++i) {
        size_t end = 0;
        if (bytes[i] == 0x07 && bytes[1] == ']') end = i + 1;
        if (bytes[i] == kEsc && i + 1 < n && bytes[i + 1] == '\\') end = i + 2;
        if (bytes[i] == kEsc && i + 1 == n && !complete) return 0;
        if (end == 0) continue;
        event = TermEvent{};
        if (bytes[1] == '_' && bytes[2] == 'G') {
            event.kind = TermEventKind::kitty_reply;
            for (size_t k = 3; k + 2 < i; ++k)
                if (bytes[k] == ';' && bytes[k + 1] == 'O' && bytes[k + 2] == 'K') event.code = 1;
        }
        return end;
    }
    if (n >= kLongestString) return emit(event, TermEventKind::overlong, 0, kLongestString);
    return complete ? emit(event, TermEventKind::key, 27, 1) : 0;
}

// ESC [ ... : bytes[0] is ESC, bytes[1] is '['.
size_t parse_csi(const unsigned char* bytes, size_t n, bool complete, TermEvent& event) {
    if (n >= 3 && bytes[2] == '[') {  // the Linux console's F1..F5: ESC [ [ A..E
        if (n < 4) return complete ? emit(event, TermEventKind::key, 27, 1) : 0;
        unsigned char c = bytes[3];
        int scan = (c >= 'A' && c <= 'E') ? kF1 + (c - 'A') : 0;
        return emit_extended(event, scan, 4);
    }
    for (size_t i = 2; i < n; ++i) {
        unsigned char c = bytes[i];
        if (c >= 0x40 && c <= 0x7E) {
            Params p = read_params(bytes + 2, i - 2);
            size_t used = i + 1;
            if (bytes[2] == '?') return emit_private_answer(event, bytes + 2, i - 2, c, used);
            if (c == 't' && p.count == 3 && p.value[0] == 6) return emit_cell_size(event, p, used);
            if (p.private_marker) return emit_mouse(event, p, c == 'm', used);
            if (c == '~') return emit_tilde(event, p, used);
            if (int scan = shifted_arrow_scan(c, p.count, p.value[1])) return emit_extended(event, scan, used);
            return emit_extended(event, letter_scan(c), used);
        }
        if (c < 0x20 || c > 0x3F) return emit(event, TermEventKind::none, 0, i + 1);
        if (i + 1 >= kLongestSequence) return emit(event, TermEventKind::overlong, 0, i + 1);
    }
    return complete ? emit(event, TermEventKind::key, 27, 1) : 0;
}

size_t parse_escape(const unsigned char* bytes, size_t n, bool complete, TermEvent& event) {
    if (n < 2) return complete ? emit(event, TermEventKind::key, 27, 1) : 0;
    if (bytes[1] == '[') return parse_csi(bytes, n, complete, event);
    if (bytes[1] == 'P' || bytes[1] == ']' || bytes[1] == '_')
        return parse_string(bytes, n, complete, event);
    if (bytes[1] == 'O') {
        if (n < 3) return complete ? emit(event, TermEventKind::key, 27, 1) : 0;
        if (bytes[2] == 'M') return emit(event, TermEventKind::key, 13, 3);  // keypad Enter
        return emit_extended(event, letter_scan(bytes[2]), 3);
    }
    return emit(event, TermEventKind::key, 27, 1);
}

// The length of the UTF-8 character that lead starts.
size_t utf8_length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

size_t parse_utf8(const unsigned char* bytes, size_t n, bool complete, TermEvent& event) {
    size_t length = utf8_length(bytes[0]);
    size_t used = 1;
    while (used < length && used < n && (bytes[used] & 0xC0) == 0x80) ++used;
    if (used < length && used == n && !complete) return 0;
    return emit(event, TermEventKind::none, 0, used);
}

int control_code(unsigned char c) {
    switch (c) {
        case 0x0D:
        case 0x0A:
            return 13;
        case 0x7F:
        case 0x08:
            return 8;
        default:
            return c;
    }
}

}  // namespace

size_t parse_terminal_input(const unsigned char* bytes, size_t n, bool complete, TermEvent& event) {
    event = TermEvent{};
    if (n == 0) return 0;
    unsigned char c = bytes[0];
    if (c == kEsc) return parse_escape(bytes, n, complete, event);
    if (c >= 0x80) return parse_utf8(bytes, n, complete, event);
    if (c == 0x10) return emit(event, TermEventKind::pause, 0, 1);
    if (c == 0x00) return emit(event, TermEventKind::none, 0, 1);
    return emit(event, TermEventKind::key, control_code(c), 1);
}

size_t TermInputStream::parse(const unsigned char* bytes, size_t n, bool complete,
                              TermEvent& event) {
    event = TermEvent{};
    if (n == 0) return 0;
    if (dropping_ != Dropping::nothing) {
        size_t dropped = drop(bytes, n);
        if (dropped > 0 || dropping_ != Dropping::nothing) return dropped;
    }
    if (pasting_) return gather(bytes, n, event);
    size_t used = parse_terminal_input(bytes, n, complete, event);
    if (event.kind == TermEventKind::paste_begins) {
        pasting_ = true;
        matched_ = 0;
        pasted_.clear();
        cut_ = false;
        event = TermEvent{};
        return used;
    }
    if (event.kind != TermEventKind::overlong) return used;
    dropping_ = bytes[1] == '[' ? Dropping::control : bytes[1] == ']' ? Dropping::osc : Dropping::string;
    escape_ = bytes[used - 1] == kEsc;
    event = TermEvent{};
    return used;
}

// The paste's bytes up to its end marker, which may come cut over several
// reads: the bytes that may start it are held back until it is whole or
// proves not to be. The whole paste is the event of the call that ends it.
size_t TermInputStream::gather(const unsigned char* bytes, size_t n, TermEvent& event) {
    auto keep = [this](char c) {
        if (pasted_.size() < kPasteBytes) pasted_ += c;
        else cut_ = true;
    };
    for (size_t i = 0; i < n; ++i) {
        char c = static_cast<char>(bytes[i]);
        if (c != kPasteEnd[matched_]) {
            for (size_t k = 0; k < matched_; ++k) keep(kPasteEnd[k]);
            matched_ = 0;
        }
        if (c == kPasteEnd[matched_]) {
            if (++matched_ < kPasteEndLength) continue;
            event = TermEvent{};
            event.kind = TermEventKind::paste;
            event.text = std::move(pasted_);
            event.cut = cut_;
            pasting_ = false;
            pasted_.clear();
            return i + 1;
        }
        keep(c);
    }
    return n;
}

// The rest of an overlong sequence: a control sequence ends at its first
// byte that is no parameter or intermediate (left for the next event when
// it is an ESC), a string at ST or, for OSC, BEL.
size_t TermInputStream::drop(const unsigned char* bytes, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = bytes[i];
        if (dropping_ == Dropping::control) {
            if (c >= 0x20 && c <= 0x3F) continue;
            dropping_ = Dropping::nothing;
            return c == kEsc ? i : i + 1;
        }
        bool ends = (escape_ && c == '\\') || (dropping_ == Dropping::osc && c == 0x07);
        escape_ = c == kEsc;
        if (ends) {
            dropping_ = Dropping::nothing;
            escape_ = false;
            return i + 1;
        }
    }
    return n;
}

}  // namespace platform::video
