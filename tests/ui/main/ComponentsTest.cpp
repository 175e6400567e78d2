#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "support/RecordingPacing.h"
#include "support/Scopes.h"
#include "ui/desktop/DesktopPacing.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/TextBox.h"
#include "ui/widgets/ThreeDButton.h"
#include "ui/widgets/ThreeDPanel.h"
#include "ui/widgets/WindowLook.h"

using namespace quillbee;

TEST(ComponentsTest, ThreeDButtonClicksByMouseAndAccessKeyAndShowsANewPictureAtOnce) {
  QWidget window;
  auto* caption = new ThreeDButton(&window);
  caption->setText(QStringLiteral("E&xit"));
  caption->setGeometry(0, 0, 73, 33);
  auto* picture = new ThreeDButton(&window);
  picture->setGeometry(80, 0, 41, 41);
  picture->setPicture(look::goPicture());
  window.show();
  QApplication::setActiveWindow(&window);

  QSignalSpy exitClicks(caption, &ThreeDButton::clicked), pictureClicks(picture, &ThreeDButton::clicked);
  QTest::mouseClick(caption, Qt::LeftButton);
  QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
  QTest::mouseClick(picture, Qt::LeftButton);
  EXPECT_EQ(exitClicks.count(), 2);
  EXPECT_EQ(pictureClicks.count(), 1);

  const QImage go = picture->grab().toImage();
  picture->setPicture(look::stopPicture());
  EXPECT_NE(picture->grab().toImage(), go);
  // The green of GO gives way to the red of STOP in the middle of the button.
  const QColor middle = picture->grab().toImage().pixelColor(20, 12);
  EXPECT_GT(middle.red(), middle.green());

  picture->setEnabled(false);
  QTest::mouseClick(picture, Qt::LeftButton);
  EXPECT_EQ(pictureClicks.count(), 1);
}

TEST(ComponentsTest, SpinButtonRaisesOneEventPerPressAndRepeatsWhileHeld) {
  RecordingPacing clock;
  test::ScopedPacing installed(clock);
  SpinButton spin;
  spin.resize(17, 41);
  spin.show();
  QSignalSpy up(&spin, &SpinButton::spinUp), down(&spin, &SpinButton::spinDown);
  QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(8, 5));
  QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(8, 35));
  QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(8, 35));
  EXPECT_EQ(up.count(), 1);
  EXPECT_EQ(down.count(), 2);

  // Held down: the press, then a first pause of 0.4 s, then a step every 0.09 s.
  QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(8, 5));
  EXPECT_EQ(up.count(), 2);
  clock.advance(0.39);
  EXPECT_EQ(up.count(), 2);
  clock.advance(0.31);  // 0.7 s: repeats at 0.4, 0.49, 0.58, 0.67
  EXPECT_EQ(up.count(), 6);
  QTest::mouseRelease(&spin, Qt::LeftButton, {}, QPoint(8, 5));
  clock.advance(1.0);
  EXPECT_EQ(up.count(), 6);  // the repeat stops with the button
  EXPECT_EQ(down.count(), 2);
}

TEST(ComponentsTest, ThreeDPanelWrapsItsCaptionInItsColours) {
  ThreeDPanel panel;
  panel.resize(273, 105);
  panel.setColours(Qt::yellow, QColor(0xC0, 0, 0));
  panel.setCaption(
      QStringLiteral("Quillbee is brought to you free by your friends at Brightleaf.  Enjoy it and "
                     "share it with friends."));
  const QImage image = panel.grab().toImage();
  EXPECT_EQ(image.pixelColor(136, 4), QColor(0xC0, 0, 0));
  // Yellow ink on more than one line: the caption wrapped.
  int inkRows = 0;
  for (int y = 0; y < image.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < image.width() && !ink; ++x) {
      const QColor c = image.pixelColor(x, y);
      ink = c.red() > 200 && c.green() > 200 && c.blue() < 80;
    }
    inkRows += ink;
  }
  EXPECT_GT(inkRows, 2 * QFontMetrics(panel.font()).ascent());
}

// The 3-D edges, pixel by pixel along the middle row: the panel's raised edge in shades of its
// background and the text box's sunken edge, each two pixels wide with the last column left to the
// face, and the button's outline and raised edge in the desktop's colours.
TEST(ComponentsTest, EdgesPixelByPixel) {
  const QColor blue(0x00, 0x00, 0xC0), white(Qt::white), grey(0x80, 0x80, 0x80), pale(0xDF, 0xDF, 0xDF);
  ThreeDPanel panel;
  panel.resize(60, 30);
  panel.setColours(white, blue);
  TextBox box;
  box.resize(60, 30);
  box.setColours(blue, white);
  const QColor lit = blue.lighter(170), shaded = blue.darker(200);
  ThreeDButton button;
  button.resize(60, 30);
  const QPalette desktop = QApplication::palette();
  const QColor outline = desktop.color(QPalette::Shadow), light = desktop.color(QPalette::Light),
               dark = desktop.color(QPalette::Dark), face = desktop.color(QPalette::Button);
  struct Case {
    QWidget* widget;
    std::vector<QColor> edges;  // the three first and the three last pixels of the middle row
  };
  const Case cases[] = {
      {&panel, {lit, lit, blue, shaded, shaded, blue}},
      {&box, {grey, grey, white, pale, pale, white}},
      {&button, {outline, light, light, dark, dark, outline}},
  };
  for (const Case& c : cases) {
    const QImage image = c.widget->grab().toImage();
    const int y = image.height() / 2, w = image.width();
    std::vector<std::string> seen, expected;
    for (int x : {0, 1, 2, w - 3, w - 2, w - 1}) seen.push_back(image.pixelColor(x, y).name().toStdString());
    if (c.widget == &button) {  // the face right inside the edge, on both sides
      EXPECT_EQ(image.pixelColor(3, y), face);
      EXPECT_EQ(image.pixelColor(w - 4, y), face);
    }
    for (const QColor& e : c.edges) expected.push_back(e.name().toStdString());
    EXPECT_EQ(seen, expected) << c.widget->metaObject()->className();
  }
}
