// console: text output of the old PC's console, on the window's text screen
// or on today's terminal.
//
// Bytes are code page 437. The text screen takes them as they are; on
// standard output they are turned into UTF-8 on a UTF-8 locale, otherwise
// written as they are. Every write is flushed so that a prompt is on screen
// before the read that follows it.
#include "platform/console.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/machine/console_choice.h"
#include "platform/machine/machine.h"
#include "platform/picture/cp437.h"
#include "platform/machine/text_mode.h"

namespace platform {
namespace {

bool locale_is_utf8() {
    static const bool utf8 = [] {
        const char* previous = std::setlocale(LC_CTYPE, nullptr);
        std::string saved = previous ? previous : "C";
        std::setlocale(LC_CTYPE, "");
        const char* codeset = nl_langinfo(CODESET);
        bool is_utf8 = codeset && (std::strcmp(codeset, "UTF-8") == 0 ||
                                   std::strcmp(codeset, "utf8") == 0);
        std::setlocale(LC_CTYPE, saved.c_str());
        return is_utf8;
    }();
    return utf8;
}

void write_utf8(const char* text) {
    std::string out;
    out.reserve(std::strlen(text) * 2);
    char bytes[4];
    for (const char* p = text; *p; ++p)
        out.append(bytes, cp437_to_utf8(static_cast<unsigned char>(*p), bytes));
    std::fwrite(out.data(), 1, out.size(), stdout);
}

}  // namespace

std::size_t cp437_from_utf8(const char* line, char* out, std::size_t size) {
    if (size == 0) return 0;
    std::size_t n = 0;
    while (*line && n + 1 < size) {
        char32_t code = 0;
        int length = utf8_decode(line, code);
        int byte = length > 0 ? cp437_from_unicode(code) : -1;
        out[n++] = byte > 0 ? static_cast<char>(byte) : '?';
        line += length > 0 ? length : 1;
    }
    out[n] = '\0';
    return n;
}

void console_write(const char* text) {
    if (text == nullptr) return;
    if (text_console_ready()) {
        text_screen().write(text);
        text_changed();
        return;
    }
    if (locale_is_utf8()) write_utf8(text);
    else std::fputs(text, stdout);
    std::fflush(stdout);
}

void console_error(const char* line) {
    std::fprintf(stderr, "%s\n", line);
    if (!console_in_window()) return;
    console_write(line);
    console_write("\n");
}

// Never standard output: the dialogue there stays byte for byte what it was.
void console_error_shown(const char* line) {
    if (!console_in_window() || !text_console_ready()) return;
    TextScreen& screen = text_screen();
    if (screen.cursor_column() != 0) screen.write("\n");
    std::string text(std::strlen(line) + 1, '\0');  // never longer than its UTF-8
    text.resize(cp437_from_utf8(line, text.data(), text.size()));
    screen.write((text + "\n").c_str());
    text_changed();
}

int console_printf(const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return length;
    }
    if (static_cast<std::size_t>(length) < sizeof small) {
        va_end(again);
        console_write(small);
        return length;
    }
    std::vector<char> large(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(large.data(), large.size(), format, again);
    va_end(again);
    console_write(large.data());
    return length;
}

}  // namespace platform

void clrscr() {
    if (platform::text_console_ready()) {
        platform::text_screen().clear();
        platform::text_changed();
        return;
    }
    if (!isatty(STDOUT_FILENO)) return;
    std::fputs("\x1b[2J\x1b[H", stdout);
    std::fflush(stdout);
}
