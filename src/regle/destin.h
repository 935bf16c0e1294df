// destin: what becomes of a start pattern under the game's rule.
//
// The start (generation 0) is run with the game's own step, on rows of bits
// (bits.h), up to a limit: it dies (a first empty generation), becomes
// periodic (a generation equal to an earlier one, found by a hash of the rows
// and confirmed on the whole rows, so no period is ever false), or is still
// unresolved at the limit. Beside the fate: what a game of it would show, its
// largest population, and the first spaceship seen (the whole live set moved).
// On demand, the population of every generation run, for a curve of them.
// Pure computation, no platform; one working area a thread, so it may run on
// several threads at once. Limitation: the limit is at most kLimiteDestinMax.
#pragma once

#include <cstdint>
#include <vector>

#include "regle/dimensions.h"
#include "regle/bits.h"

enum class Fin { meurt, periodique, non_resolu };

struct Vaisseau {                          // the whole live set at g + periode is the one at g moved by (dx, dy)
    bool trouve = false;
    int16_t periode = 0, dx = 0, dy = 0;   // dx > 0: to the right; dy > 0: downwards
    int32_t generation = 0;                // g, the first such (then the shortest periode)
};

struct Destin {
    Fin fin = Fin::non_resolu;
    int32_t generation = 0;      // meurt: N, the first empty generation; periodique: S; non_resolu: the limit
    int32_t periode = 0;         // P >= 1 when periodique, else 0
    int16_t images = 0;          // pictures the game shows after the start (1..kGenerationsMax)
    bool offre = false;          // a random game with this start ends with the save offer
    int16_t population_max = 0;
    int32_t generation_max = 0;  // the first generation with population_max live cells
    Vaisseau vaisseau;
};

constexpr int32_t kLimiteDestin = 1000;           // generations run by default
constexpr int32_t kLimiteDestinMax = 100000;      // the largest limit taken; a larger one is cut to it
constexpr int16_t kPeriodeVaisseauMax = 24;       // spaceships are looked for up to this period

Destin CalculerDestin(const int16_t* depart, int32_t limite = kLimiteDestin);  // depart: a grid of kCellules
Destin CalculerDestinBits(const GrilleBits depart, int32_t limite = kLimiteDestin);  // the same on rows of bits

// The same, with the population of generations 0 to DerniereGeneration(d) in
// populations[0..]: meurt, up to N (empty); periodique, up to S + P (S again);
// non_resolu, up to the limit. populations is resized to hold them, nothing else.
Destin CalculerDestin(const int16_t* depart, std::vector<int16_t>& populations,
                      int32_t limite = kLimiteDestin);
Destin CalculerDestinBits(const GrilleBits depart, std::vector<int16_t>& populations,
                          int32_t limite = kLimiteDestin);
inline int32_t DerniereGeneration(const Destin& d) { return d.generation + d.periode; }  // the last one run

// Histories that merge: a start's fate from the run of its generation 1,
// which many starts share. Beside that run's fate (to limite - 1), what rules
// out a spaceship already at the start: the populations (below 32) and a
// bit of each form's hash of its first kPeriodeVaisseauMax generations.
struct Suite {
    Destin destin;
    uint32_t populations = 0;
    uint64_t formes = 0;
};
Suite CalculerSuiteBits(const GrilleBits generation1, int32_t limite);  // limite: the start's
// The start's fate from its generation 1's Suite, the very one its own run
// gives; false when the Suite cannot tell it (a cycle from generation 1, an
// unresolved run, a spaceship perhaps at the start): then run the start.
bool DestinParLaSuite(const GrilleBits depart, const Suite& suite, int32_t limite, Destin& destin);
// The same a generation further: generation 1's Suite from generation 2's;
// false when it cannot be told so.
bool SuiteParLaSuite(const GrilleBits generation1, const Suite& suivante, int32_t limite, Suite& suite);

const char* NomFin(Fin fin);  // "meurt", "periodique" or "non_resolu"
