// memoire: the census's histories that merge. Many starts come to the same
// generation kProfondeur; one thread's cache keeps the run of each one met
// (regle/destin.h's Suite), so that a start whose generation kProfondeur was
// met is told from it, back a generation at a time, without a run of its
// own. A start the Suites cannot tell is run as ever: every fate is the one
// its own run gives.
// Limitations: one cache a thread, of kPlaces runs, a newcomer taking the
// place of the run it falls on; a generation wider or taller than 16 x 16
// cells is not kept (its start is run), nor an empty one.
#pragma once

#include <cstdint>
#include <vector>

#include "regle/destin.h"

class Memoire {
  public:
    static constexpr int kPlaces = 1 << 16;
    static constexpr int kProfondeur = 1;
    explicit Memoire(int32_t limite);
    Destin destin(const GrilleBits depart);  // the start's fate

  private:
    struct Cle {
        uint64_t lignes[4];  // rows haut.. moved to the left edge, 16 bits each
        uint16_t coin;       // haut * 64 + gauche
        bool operator==(const Cle&) const = default;
    };
    struct Place {
        bool pleine = false;
        Cle cle{};
        Suite suite;
    };
    static bool cle_de(const GrilleBits l, Cle& c);

    int32_t limite_;
    std::vector<Place> places_;
};
