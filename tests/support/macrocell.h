// macrocell: the live cells of a two-state macrocell file, the format in
// which the reference Life program writes a pattern with its position: the
// last node is the root, its centre at (0, 0), x to the right, y down.
// Limitations: only two-state files (8 x 8 leaves); a malformed file reads as
// what was understood of it, with ok false.
#pragma once

#include <set>
#include <string>
#include <utility>

struct Macrocell {
    bool ok = false;                        // the whole file was understood
    std::string rule;                       // its #R line, "" when none
    long generation = 0;                    // its #G line, 0 when none
    std::set<std::pair<long, long>> cells;  // (x, y) of every live cell
};

Macrocell read_macrocell(const std::string& text);
