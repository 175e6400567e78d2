// Looks at the windows as a person would: grabs them offscreen (the pictures are kept under
// the build folder's screenshots/) and checks the colours where the frames, lines and labels
// stand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <cmath>
#include <map>

#include "support/Pixels.h"
#include "support/Windows.h"
#include "ui/about/frmAbout.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/TextBox.h"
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

// How light a colour looks, 0 for black to 1 for white, and how well two colours read on each
// other, from 1:1 to 21:1 (as the Web's accessibility guidelines measure them).
double luminance(const QColor& c) {
  auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour that covers most of `area`: the face a caption or a mark stands on.
QColor face(const QImage& image, const QRect& area) {
  std::map<QRgb, int> count;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++count[image.pixel(x, y) & 0xFFFFFF];
  return QColor(
      std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
}

// The pixel of `area` that stands out most on `ground`: the caption's or the mark's colour.
QColor ink(const QImage& image, const QRect& area, const QColor& ground) {
  QColor best = ground;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (contrast(image.pixelColor(x, y), ground) > contrast(best, ground)) best = image.pixelColor(x, y);
  return best;
}

QPalette darkPalette() {
  QPalette p(QColor(0x35, 0x35, 0x35), QColor(0x2B, 0x2B, 0x2B));
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
    p.setColor(role, QColor(0xEE, 0xEE, 0xEE));
  p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x90, 0x90, 0x90));
  return p;
}

QPalette highContrastPalette() {
  const QColor black(Qt::black), white(Qt::white), yellow(0xFF, 0xFF, 0x00);
  QPalette p(white, black, white, white, QColor(0x80, 0x80, 0x80), white, white, black, black);
  p.setColor(QPalette::ButtonText, yellow);
  p.setColor(QPalette::Highlight, QColor(0x1A, 0xEB, 0xFF));
  return p;
}

// The desktop's colours for a scope, and the ones before put back afterwards.
class ScopedDesktopPalette {
 public:
  explicit ScopedDesktopPalette(const QPalette& palette) : before_(QApplication::palette()) {
    QApplication::setPalette(palette);
  }
  ~ScopedDesktopPalette() { QApplication::setPalette(before_); }

 private:
  QPalette before_;
};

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
        text += channelDistance(c, caption) < 64 ? 1 : 0;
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

// Under the default, a dark and a high-contrast desktop palette, every caption in the desktop's
// colours reads on its face, and every selected option button's and ticked check box's mark reads
// on a light face (at least 4.5:1 each).
TEST(ScreenshotTest, CaptionsAndMarksReadUnderEveryPalette) {
  const std::pair<const char*, QPalette> palettes[] = {
      {"default", QApplication::palette()}, {"dark", darkPalette()}, {"high-contrast", highContrastPalette()}};
  for (const auto& [name, palette] : palettes) {
    SCOPED_TRACE(name);
    ScopedDesktopPalette desktop(palette);
    ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,-1\r\n2,4,1000\r\n");
    frmTable& w = windows.main();
    w.fraResults->show();
    w.fraReview->show();
    screenshot(w, QStringLiteral("palette-%1").arg(QLatin1String(name)));
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{w.cmdInfo, w.cmdHelp, w.cmdExit, w.cmdResults,
                                                                      w.cmdRevNext, w.cmdRevStop}) {
      SCOPED_TRACE(b->objectName().toStdString());
      const QImage shot = screenshot(*b, QStringLiteral("contrast-%1-%2").arg(QLatin1String(name), b->objectName()));
      const QString caption = QString(b->text()).remove(u'&');
      QRect text = QFontMetrics(b->font()).boundingRect(caption);
      text.moveCenter(b->rect().center());
      const QColor ground = face(shot, text), letters = ink(shot, text, ground);
      EXPECT_GE(contrast(ground, letters), 4.5) << ground.name().toStdString() << " " << letters.name().toStdString();
    }
    {
      const QImage shot = screenshot(*w.spnTimer, QStringLiteral("contrast-%1-spnTimer").arg(QLatin1String(name)));
      for (int half : {0, 1}) {  // the middle of each arrow
        const QRect arrow(4, 8 + 20 * half, 9, 6);
        const QColor ground = face(shot, arrow.adjusted(-2, -3, 2, 3)), mark = ink(shot, arrow, ground);
        EXPECT_GE(contrast(ground, mark), 4.5) << "spnTimer " << half;
      }
    }
    w.fraType->show();
    int marks = 0;
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
      const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
      if ((!radio && !qobject_cast<QCheckBox*>(b)) || !b->isVisible() || !b->isChecked()) continue;
      SCOPED_TRACE(b->objectName().toStdString());
      QStyleOptionButton option;
      option.initFrom(b);
      const QRect indicator = b->style()->subElementRect(
          radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, b);
      const QImage shot = b->grab().toImage();
      const QColor ground = face(shot, indicator), mark = ink(shot, indicator, ground);
      EXPECT_GE(luminance(ground), 0.7) << ground.name().toStdString();
      EXPECT_GE(contrast(ground, mark), 4.5) << ground.name().toStdString() << " " << mark.name().toStdString();
      ++marks;
    }
    EXPECT_GE(marks, 4);  // a mode, a factor, a timer option and the ticked operation

    // In Study mode "Random" is disabled: its caption is dimmed, unlike an enabled option's,
    // and still reads on its face (at least 3:1).
    w.optMode[0]->click();
    ASSERT_FALSE(w.optFactor[0]->isEnabled());
    ASSERT_TRUE(w.optFactor[1]->isEnabled());
    auto caption = [&](QRadioButton* b) {
      QStyleOptionButton option;
      option.initFrom(b);
      const QRect contents = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, b);
      const QImage shot = screenshot(*b, QStringLiteral("contrast-%1-%2").arg(QLatin1String(name), b->objectName()));
      const QColor ground = face(shot, contents);
      return std::pair(ground, ink(shot, contents, ground));
    };
    const auto [disabledGround, disabledInk] = caption(w.optFactor[0]);
    const auto [enabledGround, enabledInk] = caption(w.optFactor[1]);
    EXPECT_EQ(disabledGround, enabledGround);
    EXPECT_GE(channelDistance(disabledInk.rgb(), enabledInk.rgb()), 60)
        << disabledInk.name().toStdString() << " " << enabledInk.name().toStdString();
    EXPECT_GE(contrast(disabledGround, disabledInk), 3.0) << disabledInk.name().toStdString();
  }
}

// When the desktop changes its colours, the controls in its colours change with it.
TEST(ScreenshotTest, ThePlatformsColoursFollowTheDesktop) {
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,-1\r\n2,4,1000\r\n");
  frmTable& w = windows.main();
  const QPalette dark = darkPalette();
  ScopedDesktopPalette desktop(dark);
  for (QWidget* c : std::initializer_list<QWidget*>{w.cmdInfo, w.cmdStart, w.spnTimer, w.cmdRevNext, w.hsbDelay}) {
    EXPECT_EQ(c->palette().color(QPalette::Button), dark.color(QPalette::Button)) << c->objectName().toStdString();
    EXPECT_EQ(c->palette().color(QPalette::ButtonText), dark.color(QPalette::ButtonText))
        << c->objectName().toStdString();
  }
  EXPECT_EQ(w.fraTimer->palette().color(QPalette::Window), QColor(0x00, 0x00, 0xFF));  // fixed colours stay
}

namespace {

// The focus mark of `control` as the screen shows it in `window`: the pixels that take the
// mark's colour (the colour most of the changed pixels take) when the control gets the focus.
struct FocusMark {
  QImage shown;  // the control and kAround pixels around it, focused
  QColor colour;
  QRect bounds;  // in `shown`
  std::vector<std::vector<bool>> on;
  // Whether (x, y) shows the mark: it took the mark's colour, or had it already (a picture's edge
  // under the mark).
  bool at(int x, int y) const {
    return shown.rect().contains(x, y) && (on[y][x] || (shown.pixel(x, y) & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF));
  }
};
constexpr int kAround = 5;

FocusMark focusMarkOf(QWidget& window, QWidget* control, QWidget* elsewhere) {
  QApplication::setActiveWindow(&window);
  elsewhere->setFocus(Qt::TabFocusReason);
  const QImage before = aroundOnScreen(window, control, kAround);
  control->setFocus(Qt::TabFocusReason);
  FocusMark mark{aroundOnScreen(window, control, kAround), {}, {}, {}};
  std::map<QRgb, int> changed;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (before.pixel(x, y) != mark.shown.pixel(x, y)) ++changed[mark.shown.pixel(x, y) & 0xFFFFFF];
  if (changed.empty()) return mark;
  mark.colour = QColor(
      std::max_element(changed.begin(), changed.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
  mark.on.assign(before.height(), std::vector<bool>(before.width(), false));
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (before.pixel(x, y) != mark.shown.pixel(x, y) &&
          (mark.shown.pixel(x, y) & 0xFFFFFF) == (mark.colour.rgb() & 0xFFFFFF))
        mark.on[y][x] = true, mark.bounds |= QRect(x, y, 1, 1);
  return mark;
}

// What is wrong with a focus mark: a side narrower than two pixels anywhere along it, a gap, or
// less than 3:1 against the colours just outside it and just inside it; empty when nothing is.
QString focusMarkFaults(const FocusMark& m) {
  if (m.bounds.width() < 6 || m.bounds.height() < 6) return QStringLiteral("no mark");
  QStringList faults;
  const QRect b = m.bounds;
  // Whole and two pixels wide: every pixel of the two outermost rows and columns of the mark.
  for (int x = b.left(); x <= b.right(); ++x)
    for (int y : {b.top(), b.top() + 1, b.bottom() - 1, b.bottom()})
      if (!m.at(x, y)) faults << QStringLiteral("gap at %1,%2").arg(x).arg(y);
  for (int y = b.top(); y <= b.bottom(); ++y)
    for (int x : {b.left(), b.left() + 1, b.right() - 1, b.right()})
      if (!m.at(x, y)) faults << QStringLiteral("gap at %1,%2").arg(x).arg(y);
  // Against what lies around it: the colour of most of the band just outside, and just inside.
  const auto bandColour = [&](const QRect& outer, const QRect& inner) {
    std::map<QRgb, int> count;
    for (int y = outer.top(); y <= outer.bottom(); ++y)
      for (int x = outer.left(); x <= outer.right(); ++x)
        if (!inner.contains(x, y) && m.shown.rect().contains(x, y)) ++count[m.shown.pixel(x, y) & 0xFFFFFF];
    return QColor(
        std::max_element(count.begin(), count.end(), [](auto& a, auto& c) { return a.second < c.second; })->first);
  };
  const QColor outside = bandColour(b.adjusted(-1, -1, 1, 1), b);
  const QColor inside = bandColour(b.adjusted(2, 2, -2, -2), b.adjusted(3, 3, -3, -3));
  for (const QColor& around : {outside, inside})
    if (contrast(m.colour, around) < 3.0)
      faults << QStringLiteral("%1 on %2: %3:1")
                    .arg(m.colour.name(), around.name())
                    .arg(contrast(m.colour, around), 0, 'f', 2);
  faults.removeDuplicates();
  return faults.mid(0, 4).join(QStringLiteral("; "));
}

}  // namespace

// Under the default, a dark and a high-contrast desktop palette, every control that takes the
// keyboard focus marks it with a frame that is whole, at least two pixels wide on every side, and
// stands out at least 3:1 on what lies just outside and just inside it, on the screen (where the
// controls laid over a picture could cover it).
TEST(ScreenshotTest, EveryFocusMarkIsWholeTwoPixelsWideAndStandsOutUnderEveryPalette) {
  const std::pair<const char*, QPalette> palettes[] = {
      {"default", QApplication::palette()}, {"dark", darkPalette()}, {"high-contrast", highContrastPalette()}};
  for (const auto& [name, palette] : palettes) {
    SCOPED_TRACE(name);
    ScopedDesktopPalette desktop(palette);
    ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,-1\r\n2,4,1000\r\n");  // Practice, counting down
    frmTable& w = windows.main();
    const auto check = [&](QWidget& window, QWidget* control, QWidget* elsewhere) {
      SCOPED_TRACE(control->objectName().toStdString());
      const FocusMark mark = focusMarkOf(window, control, elsewhere);
      keepScreenshot(mark.shown, QStringLiteral("focus-mark-%1-%2").arg(QLatin1String(name), control->objectName()));
      EXPECT_EQ(focusMarkFaults(mark), QString());
    };
    for (QWidget* c : std::initializer_list<QWidget*>{w.optMode[1], w.optFactor[0], w.optFactor[5], w.optTimer[2],
                                                      w.picPractice, w.cmdStart, w.cmdPrint, w.spnTimer, w.hsbDelay})
      check(w, c, c == w.optTimer[2] ? static_cast<QWidget*>(w.spnTimer) : w.optTimer[2]);
    w.fraResults->show();
    check(w, w.cmdResults, w.optTimer[2]);
    w.fraResults->hide();
    w.fraReview->show();
    check(w, w.cmdRevNext, w.optTimer[2]);
    w.fraReview->hide();
    w.fraType->show();
    check(w, w.chkType[2], w.optTimer[2]);
    w.fraType->hide();
    w.optMode[0]->click();
    check(w, w.optMode[0], w.optTimer[2]);
    check(w, w.picFactor, w.optMode[0]);
    frmAbout& about = windows.about();
    w.cmdInfo->click();
    check(about, about.Text2[0], about.Command1);
    check(about, about.Command1, about.Text2[0]);
    about.Command1->click();
  }
}
