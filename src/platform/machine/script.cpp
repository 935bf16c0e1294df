// script: the steps of JEUVIE_SCRIPT put into the mouse driver and the
// keyboard buffer when their time has come, at the display's services.
#include "platform/machine/script.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/events/keyboard.h"
#include "platform/events/mouse_driver.h"
#include "platform/system.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

bool is_blank_or_comment(const std::string& line) {
    size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

// The rest of the stream holds nothing but blanks.
bool at_end(std::istringstream& in) {
    std::string more;
    return !(in >> more);
}

// One more number, or nothing more: false when something else follows.
bool optional_int(std::istringstream& in, int& value) {
    std::string word;
    if (!(in >> word)) return true;
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0' || !at_end(in)) return false;
    value = int(v);
    return true;
}

bool parse_line(const std::string& line, long& at, std::vector<ScriptStep>& steps) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "wait") {
        long ms = -1;
        if (!(in >> ms) || ms < 0 || !at_end(in)) return false;
        at += ms;
        return true;
    }
    if (word == "mouse" || word == "click") {
        int x, y, b = word == "click" ? 1 : 0;
        if (!(in >> x >> y) || !optional_int(in, b) || b < 0 || b > 7) return false;
        steps.push_back({ScriptStep::move, x, y, 0, 0, at});
        steps.push_back({ScriptStep::buttons, 0, 0, uint16_t(b), 0, at});
        if (word == "click") steps.push_back({ScriptStep::buttons, 0, 0, 0, 0, at});
        return true;
    }
    if (word == "key") {
        int code, count = 0;
        while (in >> code) {
            if (code < 0 || code > 255) return false;
            steps.push_back({ScriptStep::key, 0, 0, 0, code, at});
            ++count;
        }
        return count > 0 && in.eof();
    }
    if (word == "type") {
        size_t start = line.find("type") + 4;
        if (start < line.size() && line[start] == ' ') ++start;
        std::string text = line.substr(start);
        while (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty()) return false;
        for (unsigned char c : text) steps.push_back({ScriptStep::key, 0, 0, 0, c, at});
        return true;
    }
    return false;
}

struct Player {
    bool read = false;
    std::vector<ScriptStep> steps;
    size_t next = 0;
    Clock::time_point start{};
};

Player player;  // made before main: the exit sequence still services the display

void read_script() {
    player.read = true;
    const char* path = std::getenv("JEUVIE_SCRIPT");
    if (path == nullptr || *path == '\0') return;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    int bad = 0;
    if (!in) {
        setting_unusable("JEUVIE_SCRIPT", path, "fichier illisible", "aucun script");
    } else if (!script_parse(text.str(), player.steps, bad)) {
        std::string why = "ligne " + std::to_string(bad) + " incomprise";
        setting_unusable("JEUVIE_SCRIPT", path, why.c_str(), "aucun script");
        player.steps.clear();
    }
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
    std::istringstream in(text);
    long at = 0;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (is_blank_or_comment(line)) continue;
        if (!parse_line(line, at, steps)) {
            bad_line = number;
            return false;
        }
    }
    return true;
}

bool script_active() {
    if (!player.read) read_script();
    return !player.steps.empty();
}

void script_feed(Clock::time_point now) {
    if (!script_active()) return;
    while (player.next < player.steps.size() &&
           player.start + std::chrono::milliseconds(player.steps[player.next].at_ms) <= now)
        apply(player.steps[player.next++]);
}

std::optional<Clock::time_point> script_next() {
    if (!script_active() || player.next >= player.steps.size()) return std::nullopt;
    return player.start + std::chrono::milliseconds(player.steps[player.next].at_ms);
}

}  // namespace platform
