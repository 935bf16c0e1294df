// icone: writes the program's icon as a PNG of the size asked, in the
// screen's palette; the build runs it for every size that is installed.
//   icone SIZE FILE
#include <cstdio>
#include <cstdlib>

#include "platform/capture/screenshot.h"
#include "platform/video/icon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icone SIZE FILE\n");
        return 2;
    }
    int size = std::atoi(argv[1]);
    if (size < 8 || size > 1024) {
        std::fprintf(stderr, "icone: a size from 8 to 1024, not %s\n", argv[1]);
        return 2;
    }
    auto pixels = platform::icon_pixels(size);
    if (!platform::png_write_indexed(argv[2], size, size, pixels.data())) {
        std::fprintf(stderr, "icone: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
