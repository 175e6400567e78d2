// Looks at the windows as a person would: grabs them offscreen (the pictures are kept under
// the build folder's screenshots/) and checks the colours at points the layout fixes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>

#include "support/Windows.h"
#include "ui/about/frmAbout.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/ThreeDButton.h"

using namespace quillbee::test;

namespace {

QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Whether a colour appears within `r` pixels of (x, y).
bool near(const QImage& image, int x, int y, QRgb colour, int r = 2) {
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx)
      if (image.rect().contains(x + dx, y + dy) && at(image, x + dx, y + dy) == colour) return true;
  return false;
}

bool reddish(QRgb c) { return qRed(c) > 200 && qGreen(c) < 120 && qBlue(c) < 120; }

}  // namespace

TEST(ScreenshotTest, StudyModeColoursAndTheTableWhereTheLayoutPutsIt) {
  ProgramWindows windows("0\r\n3,9\r\n0,0,1,0,-1\r\n0,4,1000\r\n");
  frmTable& w = windows.main();
  const QImage shot = screenshot(w, QStringLiteral("main-study"));
  EXPECT_EQ(at(shot, 3, 3), 0xFFFF80u);      // window
  EXPECT_EQ(at(shot, 12, 300), 0x0000FFu);   // fraStudy
  EXPECT_EQ(at(shot, 12, 60), 0xFF0000u);    // fraMode
  EXPECT_EQ(at(shot, 12, 200), 0x0000FFu);   // fraFactor
  EXPECT_EQ(at(shot, 270, 380), 0x0000FFu);  // fraChoice, centred under the table
  EXPECT_EQ(at(shot, 200, 380), 0xFFFF80u);  // left of it
  EXPECT_EQ(at(shot, 150, 60), 0xFFFFC0u);   // picFactor

  // In the table (489 x 321 pixels, cells 1467 x 2408 twips): blue grid lines, black bars,
  // red numbers right-aligned on three quarters of the cell.
  const QImage table = w.picFactor->grab().toImage();
  EXPECT_TRUE(near(table, 98, 40, 0x0000FF));    // x = cellW
  EXPECT_TRUE(near(table, 391, 250, 0x0000FF));  // x = 4 cellW
  EXPECT_TRUE(near(table, 40, 160, 0x0000FF));   // y = cellH
  EXPECT_TRUE(near(table, 48, 100, 0x000000));   // the bar of fact 0 at 0.62 cellH
  EXPECT_TRUE(near(table, 48, 260, 0x000000));   // the bar of fact 5
  EXPECT_EQ(at(table, 3, 150), 0xFFFFC0u);       // under the bar, left of the answer
  // The answer 81 of fact 9 stands in the last cell's answer row, its 1 over the anchor.
  bool ink = false;
  for (int x = 440; x < 470; ++x) ink = ink || reddish(table.pixel(x, 290));
  EXPECT_TRUE(ink);
}

TEST(ScreenshotTest, PracticeModeColours) {
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,-1\r\n2,4,1000\r\n");
  const QImage shot = screenshot(windows.main(), QStringLiteral("main-practice"));
  EXPECT_EQ(at(shot, 3, 3), 0xFFFF80u);      // window
  EXPECT_EQ(at(shot, 200, 200), 0xFFFFFFu);  // picPractice
  EXPECT_EQ(at(shot, 500, 155), 0x0000FFu);  // fraPractice
  EXPECT_EQ(at(shot, 500, 320), 0x0000FFu);  // fraTimer
  EXPECT_EQ(at(shot, 500, 400), 0x0000FFu);  // fraDelay
  EXPECT_EQ(at(shot, 200, 380), 0x0000FFu);  // fraChoice, centred under the practice picture
  EXPECT_EQ(at(shot, 150, 380), 0xFFFF80u);  // left of it
}

TEST(ScreenshotTest, AboutWindowColours) {
  ProgramWindows windows;
  const QImage shot = screenshot(windows.about(), QStringLiteral("about"));
  EXPECT_EQ(at(shot, 2, 330), 0xC0C0C0u);    // window
  EXPECT_EQ(at(shot, 200, 20), 0x0000C0u);   // the title panel
  EXPECT_EQ(at(shot, 200, 80), 0xC00000u);   // the publisher's panel
  EXPECT_EQ(at(shot, 460, 320), 0xFFFFFFu);  // the contact block
  EXPECT_EQ(at(shot, 16, 70), 0xFFFFFFu);    // the picture's white ground
}

// The buttons' captions and the delay bar are drawn in the platform's colours, not in the red
// and yellow of the window they stand on.
TEST(ScreenshotTest, ButtonCaptionsAndTheDelayBarTakeThePlatformsColours) {
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,-1\r\n2,4,1000\r\n");
  frmTable& w = windows.main();
  w.fraResults->show();
  w.fraReview->show();
  const QPalette platform = QApplication::palette();
  const QRgb caption = platform.color(QPalette::ButtonText).rgb() & 0xFFFFFF;
  ASSERT_FALSE(reddish(caption));
  for (QWidget* b :
       std::initializer_list<QWidget*>{w.cmdInfo, w.cmdHelp, w.cmdExit, w.cmdResults, w.cmdRevNext, w.cmdRevStop}) {
    const QImage shot = screenshot(*b, QStringLiteral("colours-") + b->objectName());
    int red = 0, text = 0;  // pixels of the caption's colour, or nearly so where it is smoothed
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        red += reddish(shot.pixel(x, y)) ? 1 : 0;
        const QRgb c = shot.pixel(x, y);
        text += std::max({std::abs(qRed(c) - qRed(caption)), std::abs(qGreen(c) - qGreen(caption)),
                          std::abs(qBlue(c) - qBlue(caption))}) < 64
                    ? 1
                    : 0;
      }
    }
    EXPECT_EQ(red, 0) << b->objectName().toStdString();
    EXPECT_GT(text, 10) << b->objectName().toStdString();
  }

  for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText, QPalette::Base,
                    QPalette::Light, QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
    EXPECT_EQ(w.hsbDelay->palette().color(role), platform.color(role)) << role;
  }
  const QImage bar = screenshot(*w.hsbDelay, QStringLiteral("colours-hsbDelay"));
  for (int y = 0; y < bar.height(); ++y) {
    for (int x = 0; x < bar.width(); ++x) {
      ASSERT_FALSE(reddish(bar.pixel(x, y)) || at(bar, x, y) == 0xFFFF80u) << x << "," << y;
    }
  }
}
