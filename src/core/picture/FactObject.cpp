/*
 * Draws one shape inside a cell of the fact picture, and maps a random fraction to a choice from 1
 * to 4. Note that drawFactObject takes top before left, while the surface calls take x first.
 */
#include "core/picture/FactObject.h"

#include <array>

#include "core/base/Format.h"

namespace quillbee {

namespace {

// A corner of a polygon on the pixel grid.
double pixel(double coordinate) { return roundHalfEven(coordinate); }

}  // namespace

int factChoiceOfFour(double fraction) {
  // 0.5 gives 3; the clamp below turns the 5 that 1.0 would give into 4.
  const int choice = static_cast<int>(fraction * 4) + 1;
  return choice < 1 ? 1 : choice > 4 ? 4 : choice;
}

// A half goes to the even neighbour: a side of 50 gives 2.5, so 2.
int factObjectMargin(int cellSide) { return static_cast<int>(roundHalfEven(cellSide * 0.05)); }

void drawFactObject(Surface& s, int shape, int top, int left, int cellWidth, int cellHeight, Rgb fill, Rgb outline) {
  const double w = cellWidth;
  const double h = cellHeight;
  const int mx = factObjectMargin(cellWidth);
  const int my = factObjectMargin(cellHeight);
  switch (shape) {
    case kSquare:
      s.fillBox(left + mx, top + my, left + w - mx, top + h - my, fill, outline);
      break;
    case kCircle:
      // The radius follows the width alone, so the circle fits only where the height is at least
      // 0.9 of the width.
      s.fillCircle(left + 0.5 * w, top + 0.5 * h, 0.45 * w, fill, outline);
      break;
    case kTriangle: {
      const std::array<QPointF, 3> points{{
          {pixel(left + mx), pixel(top + h - my)},
          {pixel(left + 0.5 * w), pixel(top + my)},
          {pixel(left + w - mx), pixel(top + h - my)},
      }};
      s.fillPolygon(points, fill, outline);
      break;
    }
    case kHexagon: {
      // The corners go round the outline in order, since consecutive points are joined.
      const std::array<QPointF, 6> points{{
          {pixel(left + mx), pixel(top + 0.5 * h)},
          {pixel(left + 0.25 * w), pixel(top + my)},
          {pixel(left + 0.75 * w), pixel(top + my)},
          {pixel(left + w - mx), pixel(top + 0.5 * h)},
          {pixel(left + 0.75 * w), pixel(top + h - my)},
          {pixel(left + 0.25 * w), pixel(top + h - my)},
      }};
      s.fillPolygon(points, fill, outline);
      break;
    }
    default:
      break;
  }
}

}  // namespace quillbee
