// The program's own widgets where Qt's classes do the drawing: what they show, pixel by pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "support/Windows.h"
#include "ui/about/frmAbout.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/ImageBox.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ThreeDButton.h"

using namespace quillbee;
using namespace quillbee::test;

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

// A drawing of resources/pictures rendered straight onto `ground`, `size` pixels large.
QImage drawn(const char* drawing, QSize size, QColor ground) {
  QSvgRenderer renderer(QStringLiteral(QUILLBEE_SOURCE_DIR "/resources/pictures/") + QLatin1String(drawing));
  QImage image(size, QImage::Format_RGB32);
  image.fill(ground);
  QPainter p(&image);
  renderer.render(&p);
  return image;
}

// The largest difference of a channel between two pictures of the same size (-1 if the sizes
// differ).
int largestDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int most = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      most =
          std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return most;
}

QStringList threadNames() {
  QStringList names;
  const QDir tasks(QStringLiteral("/proc/self/task"));
  for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
    if (comm.open(QIODevice::ReadOnly)) names << QString::fromLocal8Bit(comm.readAll()).trimmed();
  }
  return names;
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

// The pictures show their drawings: the about picture (a bitmap rendered when the program is
// built), a ribbon stretched over the results and GO on the start button, each against the drawing
// rendered straight onto its ground. Where a drawing with soft edges is laid over its ground as a
// pixmap, an edge pixel may come out a few levels off.
TEST(WidgetsTest, EachPictureShowsItsDrawing) {
  ProgramWindows windows;
  frmTable& w = windows.main();
  frmAbout& about = windows.about();
  w.imgResults->setPicture(w.imgReward[0]->picture());
  w.fraResults->show();
  const QImage button = w.cmdStart->grab().toImage();
  const QImage go = button.copy(4, 4, 32, 32);  // in the middle of the 41 x 41 button
  const QColor face = button.pixelColor(3, 3);  // inside the bevel
  struct Case {
    const char* drawing;
    QImage shown, expected;
  };
  const Case cases[] = {
      {"about.svg", about.Image1->grab().toImage(), drawn("about.svg", QSize(180, 200), Qt::white)},
      {"ribbon1.svg", w.imgResults->grab().toImage(), drawn("ribbon1.svg", w.imgResults->size(), Qt::black)},
      {"go.svg", go, drawn("go.svg", QSize(32, 32), face)},
  };
  for (const Case& c : cases) {
    const QImage shown = c.shown.convertToFormat(QImage::Format_RGB32);
    const int difference = largestDifference(shown, c.expected);
    EXPECT_GE(difference, 0) << c.drawing;
    EXPECT_LE(difference, 4) << c.drawing;
  }
}

// The start-up window comes up and paints without starting the painter's helper threads: its
// picture is copied from a bitmap, not rendered from its drawing.
TEST(WidgetsTest, TheStartUpWindowPaintsWithoutHelperThreads) {
  if (threadNames().contains(QStringLiteral("Thread (pooled)")))
    GTEST_SKIP() << "an earlier test in this process started helper threads; runs on its own under CTest";
  ProgramWindows windows;
  QApplication::processEvents();
  windows.about().repaint();
  QApplication::processEvents();
  EXPECT_FALSE(threadNames().contains(QStringLiteral("Thread (pooled)"))) << threadNames().join(u' ').toStdString();
}
