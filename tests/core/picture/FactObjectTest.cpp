/*
 * Draws single shapes on a recording surface and compares the recorded operations with coordinates
 * worked out by hand. The drawn() helper gives each shape a new surface, passes on the one
 * operation it leaves, and the tests then read its kind, corners and colours. The last test checks
 * the margin and the choice of four by themselves, then the shape numbers that draw nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/picture/FactObject.h"
#include "support/RecordingSurface.h"

using namespace quillbee;

namespace {

using Kind = RecordingSurface::Kind;

constexpr Rgb kGreen = rgbHex(0x00FF00);
constexpr Rgb kBlack = rgbHex(0x000000);

// The count check does not end the test when it fails, so an empty list gives a blank Op instead
// of calling front() on nothing.
RecordingSurface::Op drawn(int shape, int top, int left, int w, int h) {
  RecordingSurface s(394, 307);
  drawFactObject(s, shape, top, left, w, h, kGreen, kBlack);
  EXPECT_EQ(s.ops().size(), 1u) << "shape " << shape;
  return s.ops().empty() ? RecordingSurface::Op{} : s.ops().front();
}

}  // namespace

TEST(FactObjectTest, TheFourShapesInA24PixelCell) {
  // The cell of row 1, column 2: top-left corner (184, 56); the margins are 1 pixel.
  const auto square = drawn(kSquare, 56, 184, 24, 24);
  EXPECT_EQ(square.kind, Kind::FilledBox);
  EXPECT_EQ((std::vector<double>{square.x1, square.y1, square.x2, square.y2}), (std::vector<double>{185, 57, 207, 79}));

  const auto circle = drawn(kCircle, 56, 184, 24, 24);
  EXPECT_EQ(circle.kind, Kind::Circle);
  EXPECT_DOUBLE_EQ(circle.x1, 196);
  EXPECT_DOUBLE_EQ(circle.y1, 68);
  EXPECT_DOUBLE_EQ(circle.x2, 10.8);  // 0.45 of the cell, not rounded

  const auto triangle = drawn(kTriangle, 56, 184, 24, 24);
  EXPECT_EQ(triangle.kind, Kind::Polygon);
  EXPECT_EQ(triangle.points, (std::vector<QPointF>{{185, 79}, {196, 57}, {207, 79}}));

  const auto hexagon = drawn(kHexagon, 56, 184, 24, 24);
  EXPECT_EQ(hexagon.kind, Kind::Polygon);
  // The upper and lower corners lie a quarter and three quarters across: 184 + 6 = 190 and 184 +
  // 18 = 202.
  EXPECT_EQ(hexagon.points, (std::vector<QPointF>{{185, 68}, {190, 57}, {202, 57}, {207, 68}, {202, 79}, {190, 79}}));

  for (const auto& op : {square, circle, triangle, hexagon}) {
    EXPECT_EQ(op.fill, kGreen);
    EXPECT_TRUE(op.outlined);
    EXPECT_EQ(op.colour, kBlack);
  }
}

TEST(FactObjectTest, PolygonCornersAreWholePixelsWithHalvesToTheEvenNeighbour) {
  // A 26 x 30 cell: a quarter of 26 is 6.5 and three quarters 19.5; the margins are 1 (1.3)
  // across and 2 (1.5) down.
  const auto even = drawn(kHexagon, 40, 184, 26, 30);
  EXPECT_EQ(even.points, (std::vector<QPointF>{{185, 55}, {190, 42}, {204, 42}, {209, 55}, {204, 68}, {190, 68}}));
  // Rounding comes after the cell's corner is added, so an odd left edge changes the width: 185 +
  // 6.5 = 191.5 goes to 192 and 185 + 19.5 = 204.5 to 204.
  const auto odd = drawn(kHexagon, 41, 185, 26, 30);
  EXPECT_EQ(odd.points, (std::vector<QPointF>{{186, 56}, {192, 43}, {204, 43}, {210, 56}, {204, 69}, {192, 69}}));
  // The apex of a triangle in a cell 25 wide: 12.5 from 160 is 172 (even), from 161 it is 174.
  EXPECT_EQ(drawn(kTriangle, 0, 160, 25, 24).points[1], (QPointF{172, 1}));
  EXPECT_EQ(drawn(kTriangle, 0, 161, 25, 24).points[1], (QPointF{174, 1}));
}

TEST(FactObjectTest, MarginsAndChoices) {
  // A twentieth of the side, halves to even: 50 gives 2.5 and so 2, 70 gives 3.5 and so 4.
  const std::pair<int, int> margins[] = {{24, 1}, {10, 0}, {30, 2}, {50, 2}, {70, 4}, {0, 0}};
  for (auto [side, margin] : margins) EXPECT_EQ(factObjectMargin(side), margin) << side;

  const std::pair<double, int> choices[] = {{0.0, 1},  {0.2499, 1}, {0.25, 2},   {0.5, 3},
                                            {0.74, 3}, {0.75, 4},   {0.99999, 4}};
  for (auto [fraction, choice] : choices) EXPECT_EQ(factChoiceOfFour(fraction), choice) << fraction;

  RecordingSurface s(394, 307);
  for (int shape : {0, 5, -1}) drawFactObject(s, shape, 32, 160, 24, 24, kGreen, kBlack);
  EXPECT_TRUE(s.ops().empty());
}
