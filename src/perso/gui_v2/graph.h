// graph: graphics start-up and the toolkit's shared fill patterns.
#pragma once

extern const char Gray50[8];  // FF x 8: every pixel in the fill colour, a solid fill
extern const char Gray20[8];  // AA 55 ...: a checkerboard of the fill colour and black

void InitGraph();  // graphics mode or "Graphics error: ..." and exit status 1
