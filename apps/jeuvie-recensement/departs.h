// departs: the starts the census looks at. The games of choice 0, one a
// seed, each built by the game's own seeding (GenererVie) with the calendar
// time fixed to that seed; or every start that seeding can build: each
// 8-connected set of 2 to 10 cells holding the centre, enumerated once.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "regle/dimensions.h"
#include "regle/bits.h"

constexpr int kTailleMin = 2;    // the fewest cells a random start has
constexpr int kTailleMax = 10;   // the most
constexpr int32_t kGraines = 65536;  // randomize keeps the low 16 bits of the clock

struct Depart {
    int32_t graine = -1;  // the JEUVIE_CLOCK value that plays it, -1 when enumerated
    int16_t taille = 0;
    int16_t cellules[kTailleMax];  // ascending
};

void BitsDe(const Depart& d, GrilleBits l);  // the start as rows of bits

// The start of every seed, in seed order, as GenererVie builds it when the
// calendar time is the seed (JEUVIE_CLOCK): the game's generator and clock
// are one a process, so the seeds are shared among that many child
// processes (forked before any thread starts), each setting JEUVIE_CLOCK in
// turn. With 1, all of them here, and JEUVIE_CLOCK is put back as it was.
// Not to be called while other threads run.
std::vector<Depart> DepartsDesGraines(int processus = 1);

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
