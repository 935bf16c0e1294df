// clipboard: a queue of pastes, each one normalised as it comes.
#include "platform/events/clipboard.h"

#include <deque>
#include <utility>

#include "platform/events/keyboard.h"

namespace platform {
namespace {

struct Pasted {
    std::string text;
    bool cut;
};

struct Clipboard {
    bool told = false;
    std::deque<Pasted> pastes;
    std::string seam;
};

Clipboard clipboard;  // made before main, as the keyboard buffer is

// CR LF and a lone CR as '\n'; the rest as it is.
std::string lines_ended(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\r') {
            out += c;
            continue;
        }
        out += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return out;
}

}  // namespace

void pastes_tell(bool tell) {
    clipboard.told = tell;
    if (!tell) clipboard.pastes.clear();
}

bool pastes_told() { return clipboard.told; }

void paste_arrived(std::string_view text, bool cut) {
    if (!clipboard.told) return;
    std::string kept = lines_ended(text);
    if (kept.size() > kPasteBytes) {
        kept.resize(kPasteBytes);
        cut = true;
    }
    clipboard.pastes.push_back({std::move(kept), cut});
    note_input();
}

bool paste_take(std::string& text, bool& cut) {
    if (clipboard.pastes.empty()) return false;
    text = std::move(clipboard.pastes.front().text);
    cut = clipboard.pastes.front().cut;
    clipboard.pastes.pop_front();
    return true;
}

void pastes_clear() { clipboard.pastes.clear(); }

std::string& seam_clipboard() { return clipboard.seam; }

}  // namespace platform
