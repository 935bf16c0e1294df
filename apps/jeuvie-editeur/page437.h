// page437: UTF-8 text, as the rule's readers and the system word their
// reasons, in code page 437, the letters of the screen's font. The
// platform keeps its own table inside it, out of the editor's reach; this
// one holds the letters of French and of Western Europe.
// Limitation: a character the page lacks, or a byte that is no UTF-8, is
// shown as "?".
#pragma once

#include <string>
#include <string_view>

std::string VersPage437(std::string_view utf8);  // each character as its byte, "?" if it has none
