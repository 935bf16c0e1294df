// choix: which language the programs speak, from the locale's names, as
// gettext reads them. Limits: English is the only other language there is;
// the French texts are the source, so a language list that names French
// before English keeps French (gettext alone would go on to English).
#pragma once

namespace langue {

// locale: the name setlocale(LC_MESSAGES, "") gave (LC_ALL, LC_MESSAGES or
// LANG), nullptr when it failed; liste: LANGUAGE, nullptr when unset. True
// when the first of the languages asked for that we speak is English; C and
// POSIX speak the source, French, and so does a failed locale.
bool AnglaisDemande(const char* locale, const char* liste);  // English wanted?

}  // namespace langue
