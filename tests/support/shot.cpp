// shot: libpng's simplified reader, then a search by sampled pixels.
#include "support/shot.h"

#include <png.h>

#include <cstring>

#include "platform/picture/framebuffer.h"
#include "platform/picture/palette.h"

namespace {

constexpr int W = platform::kScreenWidth, H = platform::kScreenHeight;

// Pixels of the sample that differ, counted up to `enough`.
long differing_at(const Shot& shot, const std::vector<uint8_t>& picture, int x0, int y0,
                  const std::vector<int>& sample, long enough) {
    long wrong = 0;
    // k numbers the picture's pixels row by row: with a width of 640, k = 650 is the pixel (10,
    // 1).
    for (int k : sample)
        if (shot.at(x0 + k % W, y0 + k / W) != picture[size_t(k)] && ++wrong >= enough) break;
    return wrong;
}

}  // namespace

// Compares squared distances over the three channels, which gives the same order as true distances
// without a root. On a tie the lower index wins, as only a smaller distance replaces the best.
uint8_t nearest_palette_colour(int r, int g, int b) {
    int best = 0;
    long best_distance = -1;
    for (int c = 0; c < 16; ++c) {
        uint32_t rgb = platform::palette_rgb(c);
        long dr = r - int(rgb >> 16), dg = g - int((rgb >> 8) & 0xFF), db = b - int(rgb & 0xFF);
        long d = dr * dr + dg * dg + db * db;
        if (best_distance < 0 || d < best_distance) best = c, best_distance = d;
    }
    return uint8_t(best);
}

// shot is written only after both reading steps have succeeded, so a failure leaves it as it was.
bool read_shot(const std::string& path, Shot& shot) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // The format is chosen between the two reading steps: PNG_IMAGE_SIZE depends on it, and libpng
    // converts to it, so three bytes per pixel hold for RGBA files too.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    shot.width = int(image.width), shot.height = int(image.height);
    shot.colour.resize(size_t(shot.width) * shot.height);
    for (size_t i = 0; i < shot.colour.size(); ++i)
        shot.colour[i] = nearest_palette_colour(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
    return true;
}

// Tries every corner at which the whole picture fits. A shot that is too small, or a picture of
// the wrong size, gives the -1 values back.
ShotPlace find_picture(const Shot& shot, const std::vector<uint8_t>& picture) {
    ShotPlace best;
    if (shot.width < W || shot.height < H || picture.size() != size_t(W) * H) return best;
    // Every pixel that is not black, and a spread of the black ones.
    std::vector<int> sample, all(size_t(W) * H);
    for (int k = 0; k < W * H; ++k) {
        all[size_t(k)] = k;
        if (picture[size_t(k)] != 0 || k % 97 == 0) sample.push_back(k);
    }
    // Bounds the work for each corner; the pixels kept are the first ones in row order.
    if (sample.size() > 20000) sample.resize(20000);
    long best_sample = -1;
    for (int y0 = 0; y0 + H <= shot.height; ++y0)
        for (int x0 = 0; x0 + W <= shot.width; ++x0) {
            // The best count so far is the limit, so a worse corner is given up early. One that
            // reaches the limit is no better, and the first of equal corners stays.
            long wrong = differing_at(shot, picture, x0, y0, sample,
                                      best_sample < 0 ? long(sample.size()) : best_sample);
            if (best_sample < 0 || wrong < best_sample)
                best_sample = wrong, best.x = x0, best.y = y0;
        }
    // The sample only chose the corner; the reported number comes from all pixels, with a limit
    // that cannot cut the count short.
    best.differing = differing_at(shot, picture, best.x, best.y, all, long(all.size()));
    return best;
}
