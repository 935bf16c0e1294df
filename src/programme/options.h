// options: the command line of jeuvie's programs. Each answers --help and
// --version the same way: a short usage in French, or its name and the
// project's version, on standard output and status 0. A program that takes
// no arguments of its own refuses every other one with the usage on standard
// error and status 2; without arguments it goes on exactly as before.
#pragma once

#include <cstdio>
#include <optional>

struct Programme {
    const char* nom;          // the installed name, as the usage and --version show it
    const char* synopsis;     // what follows the name on the usage line
    const char* description;  // what the program does, whole lines in UTF-8
    bool ecran;               // it opens the screen: the JEUVIE_* display settings apply
    const char* reglages;     // its own settings, lines of the settings list, or nullptr
    const char* fichiers;     // what it reads and writes, whole lines, or nullptr
};

inline constexpr int kStatutUsage = 2;  // exit status of a refused command line

const char* VersionJeuvie();                                  // the project's version, "1.0"
void AfficherUsage(std::FILE* sortie, const Programme& p);    // the whole --help text
void AfficherVersion(std::FILE* sortie, const Programme& p);  // "nom version" and the licence

// --help or --version alone: answers it and gives 0. Any other argument:
// the usage on standard error and kStatutUsage. No argument: nothing, go on.
std::optional<int> OptionsSeules(int argc, const char* const* argv, const Programme& p);

// For a program with arguments of its own: answers --help or --version when it
// is the only argument (0); gives nothing otherwise, the program reads argv.
std::optional<int> OptionsCommunes(int argc, const char* const* argv, const Programme& p);

// The usage on standard error, after the argument refused when one is named;
// gives kStatutUsage, for the program to return.
int RefuserArguments(const Programme& p, const char* argument = nullptr);
