// traduction: the programs' words in the user's language (gettext). The
// French texts in the code are the source and the keys; po/en.po gives their
// English. Mark a text where it is used:
//   _("...")      a text in UTF-8, as the source file holds it (standard
//                 output and error, the terminal)
//   _437("...")   a text in the screen's code page 437 ("possibilit\x82"),
//                 what the console and the graphics draw: looked up by its
//                 UTF-8, its English given back in code page 437
//   N_("...") N_437("...")  mark a text for the catalogue where it is
//                 defined (a table); translate it where it is used with
//                 langue::Traduire / Traduire437 on the variable.
// Limits: the language is chosen once, at the first text asked for; under C,
// POSIX, French, a language without a catalogue, or when the catalogue is
// missing, every text comes back as it was given (the same pointer). The
// texts given back live as long as the program.
#pragma once

#define _(texte) ::langue::Traduire(texte)
#define _437(texte) ::langue::Traduire437(texte)
#define N_(texte) texte
#define N_437(texte) texte

namespace langue {

const char* Traduire(const char* texte);     // a UTF-8 text in the user's language
const char* Traduire437(const char* texte);  // a CP437 text in the user's language, CP437
bool Anglais();                              // whether the programs speak English

}  // namespace langue
