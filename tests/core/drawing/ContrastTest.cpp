#include <gtest/gtest.h>

#include "core/drawing/Contrast.h"

using namespace quillbee;

TEST(ContrastTest, ADisabledTextIsDimmedYetReadsOnItsFace) {
  EXPECT_NEAR(contrastRatio(rgbHex(0x000000), rgbHex(0xFFFFFF)), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(rgbHex(0x123456), rgbHex(0x123456)), 1.0, 1e-9);
  const struct {
    Rgb text, face;
  } pairs[] = {
      {rgbHex(0xFFFFFF), rgbHex(0x0000FF)},  // an option on a blue frame
      {rgbHex(0xFFFF00), rgbHex(0x0000FF)},  // a frame's caption
      {rgbHex(0xFFFFFF), rgbHex(0xFF0000)},  // the mode options on red
      {rgbHex(0x0000FF), rgbHex(0xFFFF80)},  // the title line on pale yellow
      {rgbHex(0x000000), rgbHex(0xFFFFFF)},
  };
  for (const auto& p : pairs) {
    const Rgb dimmed = dimmedText(p.text, p.face);
    EXPECT_NE(dimmed, p.text);
    EXPECT_GE(contrastRatio(dimmed, p.face), kDisabledContrast);
    EXPECT_LT(contrastRatio(dimmed, p.face), contrastRatio(p.text, p.face));
    EXPECT_EQ(dimmedText(p.text, p.face), dimmed);
  }
  // Half way towards the face at most, as a desktop greys a text, however well the rest would
  // still read; nearer the text where 3:1 comes first.
  EXPECT_EQ(dimmedText(rgbHex(0x000000), rgbHex(0xFFFFFF)), rgbHex(0x808080));
  EXPECT_EQ(dimmedText(rgbHex(0xFFFFFF), rgbHex(0x000000)), rgbHex(0x808080));
  const Rgb nearer = dimmedText(rgbHex(0x000000), rgbHex(0x777777));
  EXPECT_LT(nearer.r, 0x3C);
  EXPECT_NEAR(contrastRatio(nearer, rgbHex(0x777777)), kDisabledContrast, 0.1);
  // A text that barely reads already stays as it is.
  EXPECT_EQ(dimmedText(rgbHex(0x808080), rgbHex(0x707070)), rgbHex(0x808080));
}
