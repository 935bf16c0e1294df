// reference_avx2: a plain AVX2 kernel of the rule, the yardstick the benches
// measure the rule library's step and the census against in the same run.
// Limitation: x86-64 with GCC or Clang only; elsewhere, and on a CPU without
// AVX2, reference_disponible() says no and the kernel does nothing.
#pragma once

#include <cstdint>

struct alignas(32) Plateau {  // the 29 rows of bits padded to 32, one word a row
    uint64_t l[32] = {};
};

bool reference_disponible();                                // the CPU runs AVX2
void reference_avx2(const Plateau& avant, Plateau& apres);  // the next generation
