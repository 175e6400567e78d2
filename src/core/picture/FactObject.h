#pragma once

#include "core/drawing/Surface.h"

namespace quillbee {

// The shapes of the fact picture's objects, as the window numbers them.
inline constexpr int kSquare = 1;
inline constexpr int kCircle = 2;
inline constexpr int kTriangle = 3;
inline constexpr int kHexagon = 4;

// One of four choices (1..4) from a random fraction in [0, 1): the shape of the objects, or
// the element of the colour list they are filled with.
int factChoiceOfFour(double fraction);

// The margin that keeps an object inside its cell: 5 % of the cell's side, in whole pixels.
int factObjectMargin(int cellSide);

// Draws one object of the fact picture in the cell whose top-left corner is (left, top) and
// whose size is cellWidth x cellHeight pixels: filled with `fill`, outlined in `outline`, and
// kept inside the cell by a margin. Polygon corners are whole pixels, a half rounded to the even
// neighbour. Any other shape number draws nothing.
void drawFactObject(Surface& s, int shape, int top, int left, int cellWidth, int cellHeight, Rgb fill, Rgb outline);

}  // namespace quillbee
