// script: the steps of JEUVIE_SCRIPT put into the mouse driver and the
// keyboard buffer when their time has come, at the display's services.
#include "platform/machine/script.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/events/keyboard.h"
#include "platform/events/mouse_driver.h"
#include "platform/system.h"
#include "langue/traduction.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// True also for a line holding only the '\r' of a CRLF ending. script_parse skips such lines, so
// parse_line can rely on at least one word being there.
bool is_blank_or_comment(const std::string& line) {
    size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

// The line's words, split at blanks. Read by hand rather than with string
// streams, which bring the whole of the locales into the web page's program.
std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> words;
    size_t at = 0;
    while ((at = line.find_first_not_of(" \t\r", at)) != std::string::npos) {
        // At the last word end is npos: substr then stops at the line's end, and the next search
        // from npos finds nothing, which ends the loop.
        size_t end = line.find_first_of(" \t\r", at);
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// A whole word that is a number in the int's range.
bool number(const std::string& word, int& value) {
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an older error would otherwise reject
    // a good number.
    errno = 0;
    long v = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || errno != 0 || v < INT_MIN || v > INT_MAX) return false;
    value = int(v);
    return true;
}

// The move goes in before the buttons, so the press happens at the new position. "click 10 20"
// gives three steps of the same time: move to (10, 20), buttons 1, buttons 0.
bool parse_mouse(const std::vector<std::string>& words, int64_t at, std::vector<ScriptStep>& steps) {
    bool click = words[0] == "click";
    int x, y, b = click ? 1 : 0;
    if (words.size() < 3 || words.size() > 4 || !number(words[1], x) || !number(words[2], y))
        return false;
    if (words.size() == 4 && !number(words[3], b)) return false;
    if (b < 0 || b > 7) return false;
    steps.push_back({ScriptStep::move, x, y, 0, 0, at});
    steps.push_back({ScriptStep::buttons, 0, 0, uint16_t(b), 0, at});
    if (click) steps.push_back({ScriptStep::buttons, 0, 0, 0, 0, at});
    return true;
}

// Codes before a bad one are already in steps when this returns false; the caller has to drop
// them.
bool parse_keys(const std::vector<std::string>& words, int64_t at, std::vector<ScriptStep>& steps) {
    if (words.size() < 2) return false;
    for (size_t i = 1; i < words.size(); ++i) {
        int code;
        if (!number(words[i], code) || code < 0 || code > 255) return false;
        steps.push_back({ScriptStep::key, 0, 0, 0, code, at});
    }
    return true;
}

// The running time at is moved on by wait alone; every other step is stamped with it, so at_ms
// never decreases along the list.
bool parse_line(const std::string& line, int64_t& at, std::vector<ScriptStep>& steps) {
    std::vector<std::string> words = words_of(line);
    const std::string& word = words[0];
    if (word == "wait") {
        int ms;
        if (words.size() != 2 || !number(words[1], ms) || ms < 0) return false;
        // at never passes kScriptLongestMs, so the difference is never negative.
        if (ms > kScriptLongestMs - at) return false;
        at += ms;
        return true;
    }
    if (word == "mouse" || word == "click") return parse_mouse(words, at, steps);
    if (word == "key") return parse_keys(words, at, steps);
    if (word == "type") {
        // Only blanks can precede the word, so find lands on it. One space after it is dropped and
        // further ones are typed: two spaces before "a" give the keys 32 and 97.
        size_t start = line.find("type") + 4;
        if (start < line.size() && line[start] == ' ') ++start;
        std::string text = line.substr(start);
        while (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty()) return false;
        // Unsigned, so bytes from 128 up stay positive codes.
        for (unsigned char c : text) steps.push_back({ScriptStep::key, 0, 0, 0, c, at});
        return true;
    }
    return false;
}

// The whole file, or false when it cannot be read.
bool read_file(const char* path, std::string& text) {
    FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    // fread returns 0 at the end and on an error alike; ferror tells them apart, and must be asked
    // before fclose.
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

struct Player {
    bool read = false;
    std::vector<ScriptStep> steps;
    size_t next = 0;
    Clock::time_point start{};
};

Player player;  // made before main: the exit sequence still services the display

void read_script() {
    // Set first, so a missing or refused script is not tried again at each service.
    player.read = true;
    const char* path = std::getenv("JEUVIE_SCRIPT");
    if (path == nullptr || *path == '\0') return;
    std::string text;
    int bad = 0;
    if (!read_file(path, text)) {
        setting_unusable("JEUVIE_SCRIPT", path, N_("fichier illisible"), N_("aucun script"));
    } else if (!script_parse(text, player.steps, bad)) {
        char why[64];
        std::snprintf(why, sizeof why, _("ligne %d incomprise"), bad);
        setting_unusable("JEUVIE_SCRIPT", path, why, N_("aucun script"));
        // The steps of the lines before the bad one are still there; without this half a script
        // would play.
        player.steps.clear();
    }
    // Taken after the parsing, so the time spent reading delays no step.
    player.start = Clock::now();
}

void apply(const ScriptStep& s) {
    switch (s.kind) {
        case ScriptStep::move: mouse_driver_move(s.x, s.y); break;
        case ScriptStep::buttons: mouse_driver_device_buttons(s.word); break;
        case ScriptStep::key: key_push(s.code); break;
    }
    note_input();
}

}  // namespace

bool script_parse(const std::string& text, std::vector<ScriptStep>& steps, int& bad_line) {
    int64_t at = 0;
    int line_number = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        // A last line without a newline ends at the text's end; start then passes the size and the
        // loop stops.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Skipped lines count too, so bad_line matches the file's own numbering.
        ++line_number;
        if (is_blank_or_comment(line)) continue;
        if (!parse_line(line, at, steps)) {
            bad_line = line_number;
            return false;
        }
    }
    return true;
}

// Stays true once all steps are played, since they are kept; script_next tells whether one
// remains.
bool script_active() {
    if (!player.read) read_script();
    return !player.steps.empty();
}

// A late call catches up: with steps at 0, 500 and 500 ms, a first call at 600 ms applies all
// three. next moves on before apply runs, so no step is applied twice.
void script_feed(Clock::time_point now) {
    if (!script_active()) return;
    while (player.next < player.steps.size() &&
           player.start + std::chrono::milliseconds(player.steps[player.next].at_ms) <= now)
        apply(player.steps[player.next++]);
}

// The time may already be past when a step is due but not yet fed.
std::optional<Clock::time_point> script_next() {
    if (!script_active() || player.next >= player.steps.size()) return std::nullopt;
    return player.start + std::chrono::milliseconds(player.steps[player.next].at_ms);
}

}  // namespace platform
