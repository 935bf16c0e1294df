// anglais: a built program run in the child, or this test's own process,
// under an English locale (en_US.UTF-8), to check the words said in English.
// Limitation: the locale must be installed (locale-gen en_US.UTF-8); a test
// asks english_locale_installed() first and is skipped without it; the
// language is chosen once a process, at its first text looked up.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "support/program.h"

void expect_lines_within(const std::string& text, size_t columns);  // each line of a UTF-8 text that wide at most
bool speak_english_here();  // this process under LC_ALL=en_US.UTF-8, no LANGUAGE; false when it is missing

// a program run as run_command runs it, with LC_ALL=en_US.UTF-8 and no LANGUAGE
ChildRun run_in_english(const std::string& folder, const std::vector<std::string>& args);
