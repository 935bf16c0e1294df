// valeurs: the values of the census's and the search's options. A value
// comes as "--option=v", "-jN" or the next argument; a numeric one is a whole
// decimal number in its range, and a refused or missing one is said with
// what the option takes, then the usage, on standard error.
#pragma once

#include <optional>
#include <string>

#include "programme/options.h"

// argv[i]'s value when it is the option nom ("--nom" or "-n"), moving i past
// a value given apart; "" when that value is missing; nullptr for another
// argument.
const char* ValeurOption(int argc, const char* const* argv, int& i, const char* nom);

std::optional<long> Entier(const char* texte, long lo, long hi);  // whole, decimal, in lo..hi

// "p : valeur refusée pour option : v (attendu)", or « valeur manquante »
// when v is "", then the usage.
std::nullopt_t RefuserValeur(const Programme& p, const char* option, const char* v,
                             const std::string& attendu);

// v as a whole number in lo..hi, or its refusal said (RefuserValeur).
std::optional<long> EntierOption(const Programme& p, const char* option, const char* v, long lo,
                                 long hi);

int FilsParDefaut();  // one thread a core, at least one
