// trace: the JEUVIE_TRACE file, which the game's run appends to.
//
// JEUVIE_TRACE, when set, names a file to which every game appends one line a
// picture: the indices of its live cells in ascending order, each followed by
// one blank. It exists for tests and scripted runs.
#pragma once

#include <cstdint>

void AjouterTrace(const int16_t* table);  // one picture's line, when JEUVIE_TRACE is set
