// terminal_input_test: the terminal's escape-sequence parser: keys as DOS
// codes, mouse reports, the terminal's answers to what the backend asks,
// sequences cut by reads or longer than any read, and bracketed pastes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/events/clipboard.h"
#include "platform/video/terminal/input.h"

namespace {

using namespace platform::video;

// --- the parser ------------------------------------------------------------------

struct KeyCase {
    // Becomes the last part of the test's name through the lambda that closes the table, so it
    // must be unique there and hold only letters, digits and underscores.
    const char* name;
    std::string bytes;
    TermEventKind kind;
    int code;
    // How many bytes the parser must say it took, which can be fewer than were given: "\x1bx"
    // gives Escape and 1, and the x stays for the next call.
    size_t used;
};

// An empty fixture: it only carries the KeyCase, so each row of the table runs and fails as a test
// of its own.
class ParserTable : public ::testing::TestWithParam<KeyCase> {};

// The third argument, true, says no more bytes will come. That is why a lone ESC must come out as
// the Escape key here, where the same byte with false is left waiting.
TEST_P(ParserTable, GivesTheDosCode) {
    const KeyCase& c = GetParam();
    TermEvent event;
    size_t used = parse_terminal_input(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                       c.bytes.size(), true, event);
    EXPECT_EQ(used, c.used);
    EXPECT_EQ(event.kind, c.kind);
    // Compared for events that carry no key too, where the table expects 0, so a code must not be
    // left over in them.
    EXPECT_EQ(event.code, c.code);
}

// K events carry a character code, such as 13 for Return. X events carry the code of a DOS
// extended key, such as 72 for the up arrow. N means the bytes were taken but give the program
// nothing.
constexpr auto K = TermEventKind::key;
constexpr auto X = TermEventKind::extended;
constexpr auto N = TermEventKind::none;

// Shift alone (parameter 2) adds 128 to an arrow's code: up goes from 72 to 200, left from 75 to
// 203. With Ctrl (5) or Ctrl and Shift (6) left stays 75, and Shift on Home stays 71. The small
// letters rxvt sends count as shifted arrows only without parameters, so "\x1b[d" is 203 but
// "\x1b[1d" is nothing. A sequence cut for good, "\x1b[1", gives Escape and uses 1 byte, leaving
// "[1" to be read next.
INSTANTIATE_TEST_SUITE_P(
    Keys, ParserTable,
    ::testing::Values(
        KeyCase{"letter", "a", K, 'a', 1}, KeyCase{"digit", "0", K, '0', 1},
        KeyCase{"blank", " ", K, ' ', 1}, KeyCase{"tilde", "~", K, '~', 1},
        KeyCase{"return", "\r", K, 13, 1}, KeyCase{"linefeed", "\n", K, 13, 1},
        KeyCase{"delete_byte", "\x7f", K, 8, 1}, KeyCase{"backspace", "\b", K, 8, 1},
        KeyCase{"tab", "\t", K, 9, 1}, KeyCase{"ctrl_a", "\x01", K, 1, 1},
        KeyCase{"lone_escape", "\x1b", K, 27, 1}, KeyCase{"escape_then_letter", "\x1bx", K, 27, 1},
        KeyCase{"escape_escape", "\x1b\x1b", K, 27, 1}, KeyCase{"up", "\x1b[A", X, 72, 3},
        KeyCase{"down", "\x1b[B", X, 80, 3}, KeyCase{"right", "\x1b[C", X, 77, 3},
        KeyCase{"left", "\x1b[D", X, 75, 3}, KeyCase{"up_application", "\x1bOA", X, 72, 3},
        KeyCase{"left_application", "\x1bOD", X, 75, 3},
        KeyCase{"ctrl_left", "\x1b[1;5D", X, 75, 6}, KeyCase{"home_csi", "\x1b[H", X, 71, 3},
        KeyCase{"shift_up", "\x1b[1;2A", X, 200, 6}, KeyCase{"shift_down", "\x1b[1;2B", X, 208, 6},
        KeyCase{"shift_right", "\x1b[1;2C", X, 205, 6}, KeyCase{"shift_left", "\x1b[1;2D", X, 203, 6},
        KeyCase{"shift_up_rxvt", "\x1b[a", X, 200, 3}, KeyCase{"shift_left_rxvt", "\x1b[d", X, 203, 3},
        KeyCase{"ctrl_shift_left", "\x1b[1;6D", X, 75, 6}, KeyCase{"shift_home", "\x1b[1;2H", X, 71, 6},
        KeyCase{"params_then_small_d", "\x1b[1d", N, 0, 4},
        KeyCase{"home_ss3", "\x1bOH", X, 71, 3}, KeyCase{"home_vt", "\x1b[1~", X, 71, 4},
        KeyCase{"home_rxvt", "\x1b[7~", X, 71, 4}, KeyCase{"end_csi", "\x1b[F", X, 79, 3},
        KeyCase{"end_ss3", "\x1bOF", X, 79, 3}, KeyCase{"end_vt", "\x1b[4~", X, 79, 4},
        KeyCase{"end_rxvt", "\x1b[8~", X, 79, 4}, KeyCase{"insert", "\x1b[2~", X, 82, 4},
        KeyCase{"delete", "\x1b[3~", X, 83, 4}, KeyCase{"shift_delete", "\x1b[3;2~", X, 83, 6},
        KeyCase{"page_up", "\x1b[5~", X, 73, 4}, KeyCase{"page_down", "\x1b[6~", X, 81, 4},
        KeyCase{"f1", "\x1bOP", X, 59, 3}, KeyCase{"f2", "\x1bOQ", X, 60, 3},
        KeyCase{"f3", "\x1bOR", X, 61, 3}, KeyCase{"f4", "\x1bOS", X, 62, 3},
        KeyCase{"f1_vt", "\x1b[11~", X, 59, 5}, KeyCase{"f4_vt", "\x1b[14~", X, 62, 5},
        KeyCase{"f1_linux", "\x1b[[A", X, 59, 4}, KeyCase{"f5_linux", "\x1b[[E", X, 63, 4},
        KeyCase{"f5", "\x1b[15~", X, 63, 5}, KeyCase{"f6", "\x1b[17~", X, 64, 5},
        KeyCase{"f7", "\x1b[18~", X, 65, 5}, KeyCase{"f8", "\x1b[19~", X, 66, 5},
        KeyCase{"f9", "\x1b[20~", X, 67, 5}, KeyCase{"f10", "\x1b[21~", X, 68, 5},
        KeyCase{"keypad_enter", "\x1bOM", K, 13, 3}, KeyCase{"shift_tab", "\x1b[Z", X, 15, 3},
        KeyCase{"f11_kept", "\x1b[23~", TermEventKind::fullscreen, 0, 5},
        KeyCase{"f12_kept", "\x1b[24~", TermEventKind::screenshot, 0, 5},
        KeyCase{"ctrl_p_kept", "\x10", TermEventKind::pause, 0, 1},
        KeyCase{"unknown_csi", "\x1b[99~", N, 0, 5}, KeyCase{"focus_report", "\x1b[I", N, 0, 3},
        KeyCase{"e_acute", "\xc3\xa9", N, 0, 2}, KeyCase{"euro", "\xe2\x82\xac", N, 0, 3},
        KeyCase{"cut_escape_sequence", "\x1b[1", K, 27, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A result of 0 asks the caller to keep the bytes and call again with more behind them. Each start
// here could still become something longer; \xc3 is the first byte of a two-byte UTF-8 character.
TEST(Parser, WaitsForTheRestOfASequence) {
    for (const char* start : {"\x1b", "\x1b[", "\x1b[2", "\x1bO", "\x1b[<0;1", "\xc3", "\x1b[["}) {
        TermEvent event;
        EXPECT_EQ(parse_terminal_input(reinterpret_cast<const unsigned char*>(start),
                                       std::strlen(start), false, event),
                  0u)
            << "after " << std::strlen(start) << " bytes";
    }
}

// One call gives one event, and the caller steps forward by the count returned: 3 bytes for the
// arrow, then 1 for the q. The same event object serves both calls, so the second must overwrite
// the first's code.
TEST(Parser, ReadsTheFirstOfSeveralEvents) {
    const std::string bytes = "\x1b[Aq";
    TermEvent event;
    auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // An assertion that stops the test, as the next call starts at b + 3 and means nothing unless
    // exactly 3 bytes were taken.
    ASSERT_EQ(parse_terminal_input(b, bytes.size(), false, event), 3u);
    EXPECT_EQ(event.code, 72);
    ASSERT_EQ(parse_terminal_input(b + 3, 1, false, event), 1u);
    EXPECT_EQ(event.code, 'q');
}

// The sequence is 43 bytes: two to open it, 40 digits and the final ~. Taking more than 2 shows it
// was not read as an Escape key followed by loose characters; the upper bound shows nothing past
// the buffer was counted.
TEST(Parser, DropsAnOverlongSequenceWhole) {
    std::string bytes = "\x1b[" + std::string(40, '1') + "~";
    TermEvent event;
    size_t used = parse_terminal_input(reinterpret_cast<const unsigned char*>(bytes.data()),
                                       bytes.size(), true, event);
    EXPECT_EQ(event.kind, TermEventKind::none);
    EXPECT_GT(used, 2u);
    EXPECT_LE(used, bytes.size());
}

struct MouseCase {
    const char* bytes;
    // The numbers as they stand in the report: the button is not split into button, motion and
    // wheel (35 and 64 stay whole), and columns and rows count from 1.
    int button, column, row;
    // Told only by the final letter: M is a press or a motion, a small m a release.
    bool release;
};

TEST(Parser, ReadsSgrMouseReports) {
    const MouseCase cases[] = {
        {"\x1b[<0;10;5M", 0, 10, 5, false},       {"\x1b[<0;10;5m", 0, 10, 5, true},
        {"\x1b[<2;1;1M", 2, 1, 1, false},         {"\x1b[<1;80;25M", 1, 80, 25, false},
        {"\x1b[<35;200;60M", 35, 200, 60, false}, {"\x1b[<64;3;4M", 64, 3, 4, false},
        {"\x1b[<32;12;7M", 32, 12, 7, false},
    };
    for (const MouseCase& c : cases) {
        TermEvent event;
        size_t length = std::strlen(c.bytes);
        // The reports are parsed with false, as their final letter alone shows they are whole; a
        // click must not wait for further bytes.
        ASSERT_EQ(parse_terminal_input(reinterpret_cast<const unsigned char*>(c.bytes), length,
                                       false, event),
                  length);
        // The + 1 skips the ESC, so that a failure prints "[<0;10;5M" and does not send a control
        // sequence to the terminal showing it.
        EXPECT_EQ(event.kind, TermEventKind::mouse) << c.bytes + 1;
        EXPECT_EQ(event.button, c.button) << c.bytes + 1;
        EXPECT_EQ(event.column, c.column) << c.bytes + 1;
        EXPECT_EQ(event.row, c.row) << c.bytes + 1;
        EXPECT_EQ(event.release, c.release) << c.bytes + 1;
    }
}

// The terminal's answers to what the backend asks at open.
struct AnswerCase {
    const char* name;
    std::string bytes;
    TermEventKind kind;
    // The same fields mean different things by kind. For attributes, code is 1 if 4 (sixel) is
    // listed and button is 1 if 52 (clipboard) is. For mode_state they are the mode and its state.
    // For graphics_size code is the status, 0 when granted. For kitty_reply code is 1 on OK. Sizes
    // put the width in column and the height in row, so "6;13;6t", which gives the height first,
    // becomes column 6, row 13.
    int code, button, column, row;
};

// Attributes must be compared as whole numbers and to the end of the list: 520 is not 52, and a 4
// in last place still counts. Answers of no use to the backend, such as the colour registers, must
// still be taken whole, or their bytes would be read as typed keys.
TEST(Parser, ReadsTheTerminalsAnswers) {
    constexpr auto A = TermEventKind::attributes;
    const AnswerCase cases[] = {
        {"xterm_vt340", "\x1b[?63;1;2;4;6;9;15;16;22;28c", A, 1, 0, 0, 0},
        {"no_sixel", "\x1b[?62;22c", A, 0, 0, 0, 0},
        {"vt100", "\x1b[?1;2c", A, 0, 0, 0, 0},
        {"sixel_last", "\x1b[?65;1;9;4c", A, 1, 0, 0, 0},
        {"long_attributes", "\x1b[?65;1;2;6;7;8;9;12;15;16;17;18;21;22;23;24;28;29;4c", A, 1, 0, 0,
         0},
        {"clipboard_access", "\x1b[?65;4;52c", A, 1, 1, 0, 0},
        {"clipboard_without_sixel", "\x1b[?62;52;22c", A, 0, 1, 0, 0},
        {"520_is_no_clipboard", "\x1b[?62;520;5c", A, 0, 0, 0, 0},
        {"pixel_mouse_reset", "\x1b[?1016;2$y", TermEventKind::mode_state, 1016, 2, 0, 0},
        {"pixel_mouse_unknown", "\x1b[?1016;0$y", TermEventKind::mode_state, 1016, 0, 0, 0},
        {"cell_size", "\x1b[6;13;6t", TermEventKind::cell_size, 0, 0, 6, 13},
        {"largest_image", "\x1b[?2;0;1000;1000S", TermEventKind::graphics_size, 0, 0, 1000, 1000},
        {"largest_image_wide", "\x1b[?2;0;4096;2160S", TermEventKind::graphics_size, 0, 0, 4096,
         2160},
        {"largest_image_refused", "\x1b[?2;3;0S", TermEventKind::graphics_size, 3, 0, 0, 0},
        {"colour_registers", "\x1b[?1;0;256S", TermEventKind::none, 0, 0, 0, 0},
        {"kitty_ok", "\x1b_Gi=31;OK\x1b\\", TermEventKind::kitty_reply, 1, 0, 0, 0},
        {"kitty_refused", "\x1b_Gi=31;EINVAL:unknown\x1b\\", TermEventKind::kitty_reply, 0, 0, 0,
         0},
        {"other_dcs", "\x1bP1$r0m\x1b\\", TermEventKind::none, 0, 0, 0, 0},
        {"osc_with_bel", "\x1b]11;rgb:0000/0000/0000\x07", TermEventKind::none, 0, 0, 0, 0},
    };
    for (const AnswerCase& c : cases) {
        TermEvent event;
        size_t used = parse_terminal_input(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                           c.bytes.size(), false, event);
        EXPECT_EQ(used, c.bytes.size()) << c.name;
        EXPECT_EQ(event.kind, c.kind) << c.name;
        EXPECT_EQ(event.code, c.code) << c.name;
        EXPECT_EQ(event.button, c.button) << c.name;
        EXPECT_EQ(event.column, c.column) << c.name;
        EXPECT_EQ(event.row, c.row) << c.name;
    }
}

// The reply lacks its end, ESC and a backslash. While more may come nothing is taken; once nothing
// will, only the ESC goes, as a key, and the other 8 bytes are left.
TEST(Parser, WaitsForTheEndOfAString) {
    const std::string cut = "\x1b_Gi=31;O";
    TermEvent event;
    auto* b = reinterpret_cast<const unsigned char*>(cut.data());
    EXPECT_EQ(parse_terminal_input(b, cut.size(), false, event), 0u);
    EXPECT_EQ(parse_terminal_input(b, cut.size(), true, event), 1u) << "then it was Escape";
    EXPECT_EQ(event.code, 27);
}

// The events of bytes that come in reads of `chunk` bytes, as the backend
// parses them: a sequence cut by a read waits for the next one.
std::vector<TermEvent> stream_events(const std::string& bytes, size_t chunk) {
    // One stream serves all the reads, so whatever it remembers of a sequence or paste under way
    // carries over from one read to the next.
    TermInputStream stream;
    std::vector<TermEvent> events;
    std::vector<unsigned char> pending;
    // Goes on after the last read while bytes are pending. It ends only if the parser, once told
    // the input is complete, takes at least one byte of whatever is left.
    for (size_t at = 0; at < bytes.size() || !pending.empty();) {
        if (at < bytes.size()) {
            size_t n = std::min(chunk, bytes.size() - at);
            pending.insert(pending.end(), bytes.begin() + long(at), bytes.begin() + long(at + n));
            at += n;
        }
        // True only when the last byte has been handed over. Before that an ESC at the end of a
        // read may be the start of a sequence: in reads of 1 byte, "\x1b[A" must wait twice and
        // not give Escape.
        bool complete = at == bytes.size();
        // A read can hold several events, so parsing repeats until 0 comes back. When all was
        // taken, the last call has a length of 0 and must return 0 as well.
        for (;;) {
            TermEvent event;
            size_t used = stream.parse(pending.data(), pending.size(), complete, event);
            if (used == 0) break;
            pending.erase(pending.begin(), pending.begin() + long(used));
            // Dropped sequences leave no trace in the result, so the tests can count events
            // exactly.
            if (event.kind != TermEventKind::none) events.push_back(event);
        }
    }
    return events;
}

// Sequences of any length are dropped whole, however the reads cut them:
// only the key after them comes through. Answers to the probe are read
// however many attributes they list, up to what the parser looks at.
TEST(Stream, DropsSequencesOfAnyLengthWholeAndReadsLongAnswers) {
    // Longer than every read tried but the largest, so the sequence is spread over at least two
    // reads.
    const std::string x5000(5000, 'x');
    // 128 bytes: forty attributes from 10 to 49, then the 4. Neither 4 nor 52 stands among the
    // forty, so sixel is found only if the list is read to its last number.
    std::string many_attributes = "\x1b[?65";
    for (int i = 0; i < 40; ++i) (many_attributes += ';') += std::to_string(10 + i);
    many_attributes += ";4c";
    std::string endless_params = "\x1b[" + std::string(5000, '1') + "m";
    struct Case {
        const char* name;
        std::string bytes;
        TermEventKind first;  // the first event after the sequence, before the key
    };
    // An ESC inside a string ends it only with a backslash after it, so ESC x does not. In a CSI
    // sequence an ESC does end it and starts the next: there the up arrow comes out, then the q.
    const Case cases[] = {
        {"dcs", "\x1bP" + x5000 + "\x1b\\", TermEventKind::key},
        {"osc_bel", "\x1b]" + x5000 + "\x07", TermEventKind::key},
        {"osc_st", "\x1b]" + x5000 + "\x1b\\", TermEventKind::key},
        {"apc", "\x1b_G" + x5000 + "\x1b\\", TermEventKind::key},
        {"dcs_with_escapes_inside", "\x1bP" + x5000 + "\x1bx\x1b" + x5000 + "\x1b\\",
         TermEventKind::key},
        {"csi", endless_params, TermEventKind::key},
        {"csi_ended_by_escape", "\x1b[" + std::string(5000, '1') + "\x1b[A", TermEventKind::extended},
        {"long_attributes", many_attributes, TermEventKind::attributes},
    };
    for (const Case& c : cases) {
        ASSERT_GT(c.bytes.size(), 64u) << c.name;
        // From a cut after every byte to everything in one read, which is then complete from the
        // first call.
        for (size_t chunk : {size_t(1), size_t(7), size_t(512), size_t(4095), size_t(100000)}) {
            std::vector<TermEvent> events = stream_events(c.bytes + "q", chunk);
            std::string where = std::string(c.name) + ", reads of " + std::to_string(chunk);
            ASSERT_FALSE(events.empty()) << where;
            EXPECT_EQ(events.back().kind, TermEventKind::key) << where;
            EXPECT_EQ(events.back().code, 'q') << where;
            // When only the q comes through, the first event and the last are the same one;
            // otherwise the event named in the case comes before it.
            size_t expected = c.first == TermEventKind::key ? 1 : 2;
            ASSERT_EQ(events.size(), expected) << where;
            EXPECT_EQ(events.front().kind, c.first) << where;
            if (c.first == TermEventKind::attributes) {
                EXPECT_EQ(events.front().code, 1) << where;
            }
        }
    }
}

// --- bracketed pastes ------------------------------------------------------------------

constexpr char kBegin[] = "\x1b[200~";
// Differs from the begin marker only in its fifth byte, so a read cut earlier cannot tell which of
// the two is coming.
constexpr char kEnd[] = "\x1b[201~";

// A paste is one event whose text is its bytes exactly, however the reads
// cut it and whatever it holds (keys' sequences, a piece of its end marker,
// a lone ESC); nothing of it is read as a key, and the key after it is.
TEST(Stream, GathersABracketedPasteWholeAndTypesNoKeys) {
    struct Case {
        const char* name;
        std::string text;
    };
    // In the marker case the text ends with "\x1b[2" and the real marker follows at once: matching
    // must start again at the new ESC without losing the three bytes before it. After "abc\x1b"
    // two ESCs stand together and the first belongs to the text. The last case has a length of 8
    // for 7 written bytes, so it takes the literal's closing NUL too.
    const Case cases[] = {
        {"rle_with_cr", "x = 3, y = 3\rbo$2bo$3o!\r"},
        {"empty", ""},
        {"arrows_and_enter", "\x1b[A\x1b[B\r\x1bOP"},
        {"start_of_the_end_marker", "a\x1b[201b\x1b[20\x1b[2"},
        {"ends_with_escape", "abc\x1b"},
        {"another_begin_inside", std::string("a") + kBegin + "b"},
        {"utf8_and_nul", std::string("\xc3\xa9t\xc3\xa9\0!", 8)},
    };
    for (const Case& c : cases)
        for (size_t chunk : {size_t(1), size_t(3), size_t(7), size_t(512), size_t(100000)}) {
            std::vector<TermEvent> events = stream_events(kBegin + c.text + kEnd + "q", chunk);
            std::string where = std::string(c.name) + ", reads of " + std::to_string(chunk);
            // The paste and the q: a byte of the text that leaked out as a key would add a third
            // event.
            ASSERT_EQ(events.size(), 2u) << where;
            EXPECT_EQ(events[0].kind, TermEventKind::paste) << where;
            EXPECT_EQ(events[0].text, c.text) << where;
            EXPECT_FALSE(events[0].cut) << where;
            EXPECT_EQ(events[1].kind, TermEventKind::key) << where;
            EXPECT_EQ(events[1].code, 'q') << where;
        }
}

// A paste longer than the platform keeps is cut there, marked, and still
// ends at its own end marker.
TEST(Stream, KeepsTheStartOfAnOverlongPasteAndMarksItCut) {
    // All the bytes are alike but the first, so the comparison below can tell that the start was
    // kept and not the end.
    std::string text(platform::kPasteBytes + 1000, 'o');
    text[0] = 'x';
    for (size_t chunk : {size_t(4096), size_t(100000)}) {
        std::vector<TermEvent> events = stream_events(kBegin + text + kEnd + "q", chunk);
        // The 1000 bytes past the limit must be swallowed up to the end marker; they show up
        // neither as keys nor as a second paste.
        ASSERT_EQ(events.size(), 2u) << chunk;
        EXPECT_EQ(events[0].kind, TermEventKind::paste);
        EXPECT_TRUE(events[0].cut);
        EXPECT_EQ(events[0].text, text.substr(0, platform::kPasteBytes));
        EXPECT_EQ(events[1].code, 'q');
    }
}

// The parser alone names a paste's start; a stray end marker is nothing.
TEST(Parser, NamesAPastesStartAndDropsAStrayEnd) {
    TermEvent event;
    auto bytes = [](const char* s) { return reinterpret_cast<const unsigned char*>(s); };
    // 6 is the marker's length without its NUL. This function only announces the paste; the text
    // is gathered by TermInputStream.
    EXPECT_EQ(parse_terminal_input(bytes(kBegin), 6, false, event), 6u);
    EXPECT_EQ(event.kind, TermEventKind::paste_begins);
    // The event still says paste_begins from the call before, so the parser has to set the kind to
    // none itself.
    EXPECT_EQ(parse_terminal_input(bytes(kEnd), 6, false, event), 6u);
    EXPECT_EQ(event.kind, TermEventKind::none);
}

}  // namespace
