// graine: the rule library's seeding, into the search's rows of bits.
#include "graine.h"

#include "regle/graine.h"

Etat EtatDeGraine(uint32_t graine) {
    Etat e;
    DepartDeGraineBits(graine, e.data());
    return e;
}
