// terminal_picture: what the tests of the terminal's half-block picture
// share: the half cells of a whole terminal (and a PNG of them for a person to
// look at), and the GamePicture fixture, which draws the game's grid and
// cells on the frame buffer, shrinks it for a terminal of a given size and
// compares every half cell with a model of what the screen holds there,
// writing the actual picture and the cells that differ on a mismatch.
// Limitation: a model decides each half cell from its screen rectangle alone,
// so it holds for pictures made of the game's grid and marks.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "regle/grille.h"
#include "jeuvie/jeu.h"
#include "platform/graphics.h"
#include "platform/picture/framebuffer.h"
#include "platform/picture/palette.h"
#include "platform/video/terminal/scale.h"
#include "support/files.h"
#include "support/graphics_fixture.h"

// Half cells of a whole terminal, and a PNG of them for a person to look at.
struct HalfCells {
    int columns, rows2;
    std::vector<uint8_t> colour;
    uint8_t at(int i, int j) const { return colour[static_cast<size_t>(j) * columns + i]; }
};

inline void write_png(const std::string& path, const HalfCells& cells, const std::vector<bool>* wrong) {
    constexpr int kZoom = 6;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, cells.columns * kZoom, cells.rows2 * kZoom, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(cells.columns) * kZoom * 3);
    for (int y = 0; y < cells.rows2 * kZoom; ++y) {
        for (int x = 0; x < cells.columns * kZoom; ++x) {
            size_t k = static_cast<size_t>(y / kZoom) * cells.columns + x / kZoom;
            uint32_t rgb = wrong ? ((*wrong)[k] ? 0xFF0000 : 0x000000)
                                 : platform::palette_rgb(cells.colour[k]);
            row[x * 3] = png_byte(rgb >> 16), row[x * 3 + 1] = png_byte(rgb >> 8),
                    row[x * 3 + 2] = png_byte(rgb);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

class GamePicture : public GraphicsFixture {
  protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        if (HasFatalFailure()) return;
        InitGrille(table);
    }

    void draw(std::initializer_list<int> live) {
        for (int b : live) table[b] = 1;
        TracerGrille(table);
        TracerVie(table);
    }

    // The whole terminal's half cells: the picture's, and the band black.
    HalfCells shrink(int columns, int rows) {
        layout = platform::video::fit_layout(columns, rows, 0, 0);
        std::vector<uint8_t> picture;
        platform::video::shrink_picture(platform::framebuffer(), layout, picture);
        EXPECT_EQ(picture.size(), size_t(layout.width) * 2 * layout.cell_rows());
        HalfCells cells{columns, 2 * rows, std::vector<uint8_t>(size_t(columns) * 2 * rows, BLACK)};
        for (int j = 0; j < 2 * layout.cell_rows(); ++j)
            for (int i = 0; i < layout.width; ++i)
                cells.colour[size_t(2 * layout.first_row() + j) * columns + layout.left + i] =
                    picture[size_t(j) * layout.width + i];
        return cells;
    }

    // The screen rectangle half cell (i, j) of the picture covers.
    struct Block {
        int x0, x1, y0, y1;  // x0 <= x < x1
        bool holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    };
    Block block(int i, int j) const {
        return Block{i * 640 / layout.width, (i + 1) * 640 / layout.width, j * 480 / layout.height,
                     (j + 1) * 480 / layout.height};
    }

    // The terminal's half cell (column, half row) that shows screen pixel (x, y).
    std::pair<int, int> half_cell_of(int x, int y) const {
        int i = 0, j = 0;
        while (block(i, 0).x1 <= x) ++i;
        while (block(0, j).y1 <= y) ++j;
        return {layout.left + i, 2 * layout.first_row() + layout.half_offset() + j};
    }

    static bool crosses_grid_line(const Block& b) {
        for (int k = 0; k <= 39; ++k) {
            int x = 8 + 16 * k;
            if (x >= b.x0 && x < b.x1 && b.y1 > 7 && b.y0 <= 471) return true;
        }
        for (int k = 0; k <= 29; ++k) {
            int y = 7 + 16 * k;
            if (y >= b.y0 && y < b.y1 && b.x1 > 9 && b.x0 <= 631) return true;
        }
        return false;
    }

    bool holds_live_centre(const Block& b) const {
        for (int i = 0; i < 1131; ++i)
            if (table[i] && b.holds(16 + 16 * (i % 39), 15 + 16 * (i / 39))) return true;
        return false;
    }

    // A white pixel that is no grid line's: part of a live cell's circle.
    static bool holds_circle_pixel(const Block& b) {
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                bool on_line = (x >= 8 && x <= 632 && (x - 8) % 16 == 0 && y >= 7 && y <= 471) ||
                               (y >= 7 && y <= 471 && (y - 7) % 16 == 0 && x >= 9 && x <= 631);
                if (platform::framebuffer().pixels[y][x] == WHITE && !on_line) return true;
            }
        return false;
    }

    // Compares every half cell of the terminal with a model; on a mismatch
    // writes the picture and the cells that differ.
    void expect_cells(const HalfCells& cells, const std::function<int(const Block&)>& model,
                      const std::string& name) {
        std::vector<bool> wrong(cells.colour.size(), false);
        int mismatches = 0;
        for (int j = 0; j < cells.rows2; ++j)
            for (int i = 0; i < cells.columns; ++i) {
                int pi = i - layout.left, pj = j - layout.top;
                bool inside = pi >= 0 && pi < layout.width && pj >= 0 && pj < layout.height;
                int expected = inside ? model(block(pi, pj)) : BLACK;
                if (cells.at(i, j) == expected) continue;
                if (++mismatches <= 5)
                    ADD_FAILURE() << name << ": half cell (" << i << ", " << j << ") is "
                                  << int(cells.at(i, j)) << ", expected " << expected;
                wrong[static_cast<size_t>(j) * cells.columns + i] = true;
            }
        EXPECT_EQ(mismatches, 0) << name;
        if (mismatches == 0) return;
        write_png(output_path(name + "_actual.png"), cells, nullptr);
        write_png(output_path(name + "_difference.png"), cells, &wrong);
    }

    int16_t table[1131];
    platform::video::TermLayout layout;
};
