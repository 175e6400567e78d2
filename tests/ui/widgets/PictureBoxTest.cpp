#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <cstdint>
#include <cstring>

#include "ui/widgets/KeyPressTimes.h"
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

namespace {

// A key press as the X server sends it: its kind, its key code and its time.
void windowSystemPress(std::uint8_t keyCode, std::uint32_t time, std::uint8_t kind = 2) {
  unsigned char event[32] = {};
  event[0] = kind;
  event[1] = keyCode;
  std::memcpy(event + 4, &time, sizeof time);
  KeyPressTimes::instance().nativeEventFilter("xcb_generic_event_t", event, nullptr);
}

// A digit key as it reaches the box: with its own time, or (0) as a screen reader hands it back.
unsigned long typedAt(PictureBox& box, std::uint32_t keyCode, unsigned long time) {
  QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, keyCode, 0, 0, QStringLiteral("1"));
  key.setTimestamp(time);
  QCoreApplication::sendEvent(&box, &key);
  return box.keyTime();
}

}  // namespace

// A screen reader that listens to the keys hands each back as a copy without its time: the box
// tells the time the window system gave that key's press, each press once and in their order.
TEST(PictureBoxTest, AKeyHandedBackWithoutItsTimeHasTheTimeOfItsPress) {
  PictureBox box;
  windowSystemPress(10, 1000);
  windowSystemPress(11, 1010);
  windowSystemPress(10, 1020);
  windowSystemPress(10, 1030, 3);  // a release: not a press
  EXPECT_EQ(typedAt(box, 10, 0), 1000u);
  EXPECT_EQ(typedAt(box, 10, 0), 1020u);
  EXPECT_EQ(typedAt(box, 10, 0), 0u);
  EXPECT_EQ(typedAt(box, 11, 0), 1010u);

  // A key with its own time keeps it, and its press is not left for a later copy.
  windowSystemPress(10, 2000);
  EXPECT_EQ(typedAt(box, 10, 2000), 2000u);
  EXPECT_EQ(typedAt(box, 10, 0), 0u);

  // The press of a key that went to another control is let go as newer ones come.
  windowSystemPress(12, 3000);
  windowSystemPress(13, 3000 + KeyPressTimes::kKeptMilliseconds + 1);
  EXPECT_EQ(typedAt(box, 12, 0), 0u);
  EXPECT_EQ(typedAt(box, 13, 0), 3000u + KeyPressTimes::kKeptMilliseconds + 1);
}
