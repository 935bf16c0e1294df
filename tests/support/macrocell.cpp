// macrocell: the quadtree of a macrocell file expanded into cells.
#include "support/macrocell.h"

#include <sstream>
#include <vector>

namespace {

// Nodes name each other by their place in the file's list, counting from 1, which leaves 0 free
// for an empty quarter. A node of level n covers a square of 2^n cells a side.
struct Node {
    int level = 3;
    std::string leaf;              // rows of '.' and '*' ended by '$', for a level-3 node
    long child[4] = {0, 0, 0, 0};  // nw, ne, sw, se; 0 is empty
};

// Walks the tree downwards with (x0, y0) as the node's top-left cell. An empty child or a number
// outside the list adds no cells.
void expand(const std::vector<Node>& nodes, long n, long x0, long y0, Macrocell* m) {
    if (n <= 0 || n > static_cast<long>(nodes.size())) return;
    const Node& node = nodes[n - 1];
    if (node.level == 3) {
        long x = 0, y = 0;
        // A row may stop before its eighth cell: "$$*$" gives the single cell (0, 2) of the leaf.
        for (char c : node.leaf) {
            if (c == '$') {
                ++y;
                x = 0;
            } else {
                if (c == '*') m->cells.insert({x0 + x, y0 + y});
                ++x;
            }
        }
        return;
    }
    // A level-4 node is 16 cells wide, so its quarters start at offsets 0 and 8.
    long half = 1L << (node.level - 1);
    expand(nodes, node.child[0], x0, y0, m);
    expand(nodes, node.child[1], x0 + half, y0, m);
    expand(nodes, node.child[2], x0, y0 + half, m);
    expand(nodes, node.child[3], x0 + half, y0 + half, m);
}

}  // namespace

Macrocell read_macrocell(const std::string& text) {
    Macrocell m;
    std::vector<Node> nodes;
    std::istringstream in(text);
    std::string line;
    bool ok = std::getline(in, line) && line.rfind("[M2]", 0) == 0;
    while (ok && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.rfind("#R ", 0) == 0) m.rule = line.substr(3);
        if (line.rfind("#G ", 0) == 0) m.generation = std::stol(line.substr(3));
        // Comment lines must not reach the list, or every later child number would point at the
        // wrong node.
        if (line[0] == '#') continue;
        Node node;
        if (line[0] == '.' || line[0] == '*' || line[0] == '$') {
            node.leaf = line;
        } else {
            std::istringstream fields(line);
            fields >> node.level >> node.child[0] >> node.child[1] >> node.child[2] >>
                node.child[3];
            // Level 3 is kept for leaf lines; the upper bound keeps the shifts by level - 1 within
            // a 64-bit long.
            ok = !fields.fail() && node.level > 3 && node.level < 63;
        }
        nodes.push_back(node);
    }
    if (!ok) return m;
    if (!nodes.empty()) {
        // For a root of level 4 half is 8, so its cells run from -8 to 7 on both axes.
        long half = 1L << (nodes.back().level - 1);
        expand(nodes, static_cast<long>(nodes.size()), -half, -half, &m);
    }
    m.ok = true;
    return m;
}
