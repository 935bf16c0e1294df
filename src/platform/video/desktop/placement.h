// placement: where the 640 x 480 picture sits in a window of any size. The
// largest whole factor that fits, centred, the rest black; a window smaller
// than the picture shows all of it scaled down, its proportions kept. Each
// window pixel shows the screen pixel under its centre (nearest neighbour),
// and the mouse is mapped back through the same rule.
#pragma once

namespace platform::video {

struct Rect {
    int x, y, w, h;
    bool operator==(const Rect&) const = default;
};

struct Placement {
    Rect area;  // the picture's pixels in the window; black around them

    int source_x(int column) const;  // the screen column shown at window column `column` of the area
    int source_y(int row) const;     // the screen row shown at window row `row` of the area
    int first_column(int x) const;   // the first window column of the area that shows screen column x (0..640)
    int first_row(int y) const;      // the first window row of the area that shows screen row y (0..480)
    Rect window_rect(const Rect& screen) const;  // the window pixels that show a rectangle of the screen
    int screen_x(int window_x) const;  // the screen column under a window x, clamped to 0..639
    int screen_y(int window_y) const;  // the screen row under a window y, clamped to 0..479
};

Placement place_picture(int window_width, int window_height);  // at least 1 x 1 of picture

}  // namespace platform::video
