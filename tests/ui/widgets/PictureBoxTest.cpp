#include <gtest/gtest.h>

#include <QImage>

#include "ui/widgets/PictureBox.h"

using namespace quillbee;

namespace {

QRgb pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

}  // namespace

TEST(PictureBoxTest, DrawingIsKeptInTwipsAndSurvivesRepainting) {
  PictureBox box;
  box.resize(200, 100);  // never shown: the kept image is sized when first drawn into
  box.setBackColour(rgbHex(0xFFFFC0));
  box.clear();
  EXPECT_DOUBLE_EQ(box.scaleWidth(), 3000);
  EXPECT_DOUBLE_EQ(box.scaleHeight(), 1500);
  box.fillBox(150, 150, 450, 450, rgbHex(0xFF0000), std::nullopt);  // pixels 10..30
  box.drawLine(0, 1200, 3000, 1200, 2, rgbHex(0x0000FF));           // pixel row 80

  const QImage kept = box.image();
  EXPECT_EQ(pixel(kept, 20, 20), 0xFF0000u);
  EXPECT_EQ(pixel(kept, 5, 5), 0xFFFFC0u);
  EXPECT_EQ(pixel(kept, 100, 80), 0x0000FFu);

  box.show();
  const QImage shown = box.grab().toImage();
  EXPECT_EQ(pixel(shown, 20, 20), 0xFF0000u);
  EXPECT_EQ(pixel(shown, 100, 80), 0x0000FFu);
  box.hide();
  box.show();  // covered and uncovered
  EXPECT_EQ(pixel(box.grab().toImage(), 20, 20), 0xFF0000u);

  box.clear();
  EXPECT_EQ(pixel(box.image(), 20, 20), 0xFFFFC0u);
}

TEST(PictureBoxTest, TextIsMeasuredAndPlacedInScaleUnits) {
  PictureBox box;
  box.resize(300, 200);
  box.setBackColour(rgbHex(0xFFFFFF));
  box.setFont(FontSpec{QStringLiteral("Arial"), 36});
  box.clear();
  // Arial 36 pt is 48 pixels high at 96 dpi: a line of it is over 700 twips.
  EXPECT_GT(box.textHeight(QStringLiteral("0")), 700);
  EXPECT_LT(box.textHeight(QStringLiteral("0")), 900);
  const double w = box.textWidth(QStringLiteral("0"));
  EXPECT_NEAR(box.textWidth(QStringLiteral("00")), 2 * w, 1);
  EXPECT_GT(w, 300);

  box.printText(1500, 1500, QStringLiteral("8"), rgbHex(0x000000));
  // The glyph lies below and to the right of its top-left corner (100, 100 pixels).
  const QImage img = box.image();
  bool inkBelowRight = false, inkAboveLeft = false;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 128) (x >= 100 && y >= 100 ? inkBelowRight : inkAboveLeft) = true;
  EXPECT_TRUE(inkBelowRight);
  EXPECT_FALSE(inkAboveLeft);
}
