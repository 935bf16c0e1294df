// texte: a text the applications draw, written in French and in code page
// 437 in their textes.h (marked N_437 for the catalogue) and read in the
// user's language wherever it is used: it turns into its translation, a
// const char* in code page 437, at each use. Limits: a printf argument or a
// template that deduces its type needs the translation asked for by hand
// (c_str()); the comparisons and concatenations with a std::string are here.
// A French word with two meanings ("Annuler": undo, cancel) has one of them
// under a key of its own, in the catalogue only, never shown.
#pragma once

#include <string>

#include "langue/traduction.h"

namespace commun {

struct Texte {
    constexpr Texte(const char* f, const char* c = nullptr) : francais(f), cle(c) {}  // a table's entry each
    const char* francais;  // the source, the catalogue's key
    const char* cle;       // another key, for a French word that has two Englishes
    const char* c_str() const {  // in the user's language
        if (cle == nullptr) return langue::Traduire437(francais);
        const char* t = langue::Traduire437(cle);
        return t == cle ? francais : t;
    }
    operator const char*() const { return c_str(); }
    operator std::string() const { return c_str(); }  // a return or an initialisation of a std::string
};

inline std::string operator+(const Texte& t, const std::string& s) { return t.c_str() + s; }
inline std::string operator+(const std::string& s, const Texte& t) { return s + t.c_str(); }
inline std::string& operator+=(std::string& s, const Texte& t) { return s += t.c_str(); }
inline bool operator==(const std::string& s, const Texte& t) { return s == t.c_str(); }

}  // namespace commun
