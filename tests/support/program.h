// program: a scripted session in a child process: the child works in a given
// folder, reads its standard input from a file holding the script and writes
// its standard output to a file, read back once it has ended. Either code of
// the test runs in the child, or the built game with an environment of the
// test's choosing.
// Limitations: standard error is kept too and then shown on the test's own;
// a child still running after two minutes is killed (SIGALRM); the files
// "input", "output" and "errors" of the folder are the session's.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

struct ChildRun {
    std::string output;  // standard output
    int status;          // exit status, -1 when a signal ended the child
    int signal = 0;      // the signal that ended the child, else 0
    std::string errors;  // standard error
};

using Environment = std::map<std::string, std::string>;  // name to value

Environment current_environment();  // the test's own environment
bool english_locale_installed();     // en_US.UTF-8 is there (locale-gen), for the tests of the English

// body run in the child; what it answers is the child's exit status
ChildRun run_child(const std::string& folder, const std::string& input,
                   const std::function<int()>& body);

// a built program (the game unless named) run in the child, with exactly that environment
ChildRun run_program(const std::string& folder, const std::string& input, const Environment& env,
                     const char* program = JEUVIE_BINARY);

struct LoadedGame {
    ChildRun run;                         // its output, errors and exit status
    std::vector<std::set<int>> pictures;  // the live cells of each picture shown
};

// the built game, without a window or waits, playing menu choice 1 on the
// file of that name in folder, then quitting; the pictures come from
// folder/trace (JEUVIE_TRACE), made afresh
LoadedGame play_loaded(const std::string& folder, const std::string& name);

// a program found on PATH (or named by a path) run in the child with these
// arguments and an empty standard input; status 127 when it could not start
ChildRun run_command(const std::string& folder, const std::vector<std::string>& args);
bool on_path(const std::string& program);  // an executable of that name is on PATH
