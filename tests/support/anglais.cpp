// anglais: a built program run under en_US.UTF-8.
#include "support/anglais.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <unistd.h>

// Puts en_US.UTF-8 in force through the environment, either for the calling process or only in a
// forked child, and measures printed lines in characters.
bool speak_english_here() {
    setenv("LC_ALL", "en_US.UTF-8", 1);
    unsetenv("LANGUAGE");
    return english_locale_installed();
}

ChildRun run_in_english(const std::string& folder, const std::vector<std::string>& args) {
    return run_child(folder, "", [&] {
        setenv("LC_ALL", "en_US.UTF-8", 1);
        // LANGUAGE would outrank LC_ALL when gettext picks a translation.
        unsetenv("LANGUAGE");
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        return 127;
    });
}

void expect_lines_within(const std::string& text, size_t columns) {
    std::istringstream lignes(text);
    for (std::string ligne; std::getline(lignes, ligne);) {
        size_t largeur = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so "é" (C3 A9) adds 1, not 2.
        for (unsigned char c : ligne) largeur += (c & 0xC0) != 0x80;
        EXPECT_LE(largeur, columns) << ligne;
    }
}
