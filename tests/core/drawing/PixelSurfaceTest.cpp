#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/drawing/PixelSurface.h"
#include "support/RecordingSurface.h"

using namespace quillbee;

TEST(PixelSurfaceTest, WholePixelsBecomeTheMiddlesOfThosePixels) {
  RecordingSurface edges(394, 307);
  PixelSurface pixels(edges);
  constexpr Rgb kRed = rgbHex(0xFF0000), kBlack = rgbHex(0x000000);
  pixels.fillBox(161, 33, 183, 55, kRed, kBlack);
  pixels.fillCircle(172, 44, 10.8, kRed, kBlack);
  const std::array<QPointF, 3> triangle{{{161, 55}, {172, 33}, {183, 55}}};
  pixels.fillPolygon(triangle, kRed, kBlack);
  pixels.drawLine(0, 10, 20, 10, 3, kBlack);
  pixels.printText(5, 6, QStringLiteral("7"), kBlack);
  pixels.clear();

  const auto& ops = edges.ops();
  ASSERT_EQ(ops.size(), 6u);
  EXPECT_EQ((std::vector<double>{ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2}),
            (std::vector<double>{161.5, 33.5, 183.5, 55.5}));
  EXPECT_TRUE(ops[0].outlined);
  EXPECT_EQ((std::vector<double>{ops[1].x1, ops[1].y1, ops[1].x2}), (std::vector<double>{172.5, 44.5, 10.8}));
  EXPECT_EQ(ops[2].points, (std::vector<QPointF>{{161.5, 55.5}, {172.5, 33.5}, {183.5, 55.5}}));
  EXPECT_EQ((std::vector<double>{ops[3].x1, ops[3].y1, ops[3].x2, ops[3].y2, ops[3].penWidth}),
            (std::vector<double>{0.5, 10.5, 20.5, 10.5, 3}));
  EXPECT_EQ((std::vector<double>{ops[4].x1, ops[4].y1}), (std::vector<double>{5, 6}));  // text boxes start at corners
  EXPECT_EQ(ops[5].kind, RecordingSurface::Kind::Clear);
  EXPECT_EQ(pixels.scaleWidth(), 394);
}
