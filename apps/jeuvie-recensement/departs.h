// departs: the starts the census looks at. The games of choice 0, one a
// seed, each built by the rule library's seeding (regle/graine.h), which
// draws the game's own start for that clock value; or every start that
// seeding can build: each 8-connected set of 2 to 10 cells holding the
// centre, enumerated once.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "regle/bits.h"
#include "regle/dimensions.h"
#include "regle/graine.h"

constexpr int kTailleMin = 2;    // the fewest cells a random start has
constexpr int kTailleMax = 10;   // the most
constexpr int32_t kGraines = kGrainesDistinctes;  // the game keeps the low 16 bits of the clock

struct Depart {
    int32_t graine = -1;  // the JEUVIE_CLOCK value that plays it, -1 when enumerated
    int16_t taille = 0;
    int16_t cellules[kTailleMax];  // ascending
};

void BitsDe(const Depart& d, GrilleBits l);  // the start as rows of bits

Depart DepartDeLaGraine(int32_t graine);  // the start the game draws when JEUVIE_CLOCK is graine

// Every 8-connected set of taille_min..taille_max cells that holds the
// centre, each once (Redelmeier's way: the cells not yet tried, the cells
// already reached marked). Several threads share one enumeration: each
// calls Enumerer with the same partage; the subtrees of the sets of
// kTailleCoupe cells are taken in turn, the smaller sets are the first
// thread's (premier). A visit answering false stops that thread.
constexpr int kTailleCoupe = 5;
struct Partage {
    std::atomic<int64_t> prochain{0};  // the next subtree to be taken
};
using Visite = std::function<bool(const Depart&)>;
void Enumerer(int taille_min, int taille_max, Partage& partage, bool premier, const Visite& visite);

// How many sets of each size hold a given cell (n times the fixed shapes of n
// cells), for the progress bar's total.
uint64_t DepartsAttendus(int taille);
