// nombres: counts as the programs' summaries write them.
#pragma once

#include <cstdint>
#include <string>

std::string NombreEcrit(uint64_t n);  // "12 345 678" (English "12,345,678"): the thousands apart

// "1 départ", "65 536 départs": the count written and the noun (marked N_,
// translated here) agreeing with it in the reader's language: French takes
// the singular for 0 and 1, English for 1 alone.
std::string Compter(uint64_t n, const char* singulier, const char* pluriel);
