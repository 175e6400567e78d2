// The program's own widgets where Qt's classes do the drawing: what they show, pixel by pixel.
#include <gtest/gtest.h>

#include <QImage>

#include "ui/widgets/Controls.h"
#include "ui/widgets/Label.h"

using namespace quillbee;

namespace {

QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// The rows and columns that hold a colour far from `background`.
QRect inkBox(const QImage& image, QRect within, QRgb background) {
  QRect box;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x)
      if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) > 60) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace

// A single border is one black pixel all round, whatever the caption's colour, and the caption
// stands where it stands without one, a pixel further in.
TEST(WidgetsTest, ALabelsSingleBorderIsOneBlackPixelAroundItsCaption) {
  Label plain, framed;
  for (Label* l : {&plain, &framed}) {
    l->resize(89, 41);
    l->setCaption(QStringLiteral("2:00"));
    setColours(l, rgbHex(0xFF0000), rgbHex(0xFFFFFF));
    setFontSpec(l, QStringLiteral("Times New Roman"), 24, true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
  framed.setSingleBorder(true);
  EXPECT_TRUE(framed.singleBorder());
  EXPECT_FALSE(plain.singleBorder());
  const QImage p = plain.grab().toImage(), f = framed.grab().toImage();
  for (int x = 0; x < 89; ++x) {
    ASSERT_EQ(at(f, x, 0), 0x000000u) << x;
    ASSERT_EQ(at(f, x, 40), 0x000000u) << x;
    if (x > 0 && x < 88) {
      ASSERT_EQ(at(f, x, 1), 0xFFFFFFu) << x;  // one pixel wide
    }
  }
  for (int y = 0; y < 41; ++y) {
    ASSERT_EQ(at(f, 0, y), 0x000000u) << y;
    ASSERT_EQ(at(f, 88, y), 0x000000u) << y;
  }
  const QRect inside(1, 1, 87, 39);
  const QRect inkPlain = inkBox(p, inside, 0xFFFFFF), inkFramed = inkBox(f, inside, 0xFFFFFF);
  ASSERT_FALSE(inkPlain.isEmpty());
  EXPECT_EQ(inkFramed.top(), inkPlain.top() + 1);
  EXPECT_NEAR(inkFramed.center().x(), inkPlain.center().x(), 1);
  // The caption keeps its red.
  bool red = false;
  for (int y = inkFramed.top(); y <= inkFramed.bottom(); ++y)
    for (int x = inkFramed.left(); x <= inkFramed.right(); ++x) red = red || at(f, x, y) == 0xFF0000u;
  EXPECT_TRUE(red);
}
