// nombres: counts as the programs' summaries write them.
#pragma once

#include <cstdint>
#include <string>

std::string NombreEcrit(uint64_t n);  // "12 345 678" (English "12,345,678"): the thousands apart
