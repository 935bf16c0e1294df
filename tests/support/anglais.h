// anglais: a built program run in the child under an English locale
// (en_US.UTF-8), to check the words it says in English.
// Limitation: the locale must be installed (locale-gen en_US.UTF-8); a test
// asks locale_anglaise() first and is skipped without it.
#pragma once

#include <string>
#include <vector>

#include "support/program.h"

bool locale_anglaise();  // whether en_US.UTF-8 can be had here

// a program run as run_command runs it, with LC_ALL=en_US.UTF-8 and no LANGUAGE
ChildRun run_in_english(const std::string& folder, const std::vector<std::string>& args);
