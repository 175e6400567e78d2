// The keyboard focus can be seen on every control that takes it, on every background.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBrowser>

#include "support/Pixels.h"
#include "support/Windows.h"
#include "ui/about/frmAbout.h"
#include "ui/desktop/HelpViewer.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/TextBox.h"
#include "ui/widgets/ThreeDButton.h"

using namespace quillbee;
using namespace quillbee::test;

namespace {

// The pixels that change, and change strongly (by at least half the range in some channel),
// when the control takes the focus.
int strongChanges(const QImage& before, const QImage& after) {
  if (before.size() != after.size()) return -1;
  int n = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      const QColor a = before.pixelColor(x, y), b = after.pixelColor(x, y);
      const int d = channelDistance(a.rgb(), b.rgb());
      if (d >= 128) ++n;
    }
  }
  return n;
}

// Gives `control` the focus as a click would (no key has been used in the window, so a style
// that marks the focus only after keys shows nothing), and tells how many pixels show it, on the
// screen in and around the control (an option button's mark reaches out of it).
int focusPixels(QWidget& window, QWidget* control, QWidget* elsewhere, const QString& name) {
  QApplication::setActiveWindow(&window);
  elsewhere->setFocus(Qt::MouseFocusReason);
  const QImage before = aroundOnScreen(window, control);
  control->setFocus(Qt::MouseFocusReason);
  if (!control->hasFocus()) return -2;
  const QImage after = aroundOnScreen(window, control);
  keepScreenshot(after, QStringLiteral("focus-") + name);
  return strongChanges(before, after);
}

}  // namespace

TEST(FocusTest, EveryControlThatTakesTheFocusShowsIt) {
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,-1\r\n2,4,1000\r\n");  // Practice, counting down
  frmTable& w = windows.main();
  w.fraType->show();  // never shown by the program, but its check boxes can take the focus
  const char* names[] = {"optMode(1)", "optMode(0)",  "optFactor(0)", "optFactor(5)", "optTimer(2)",
                         "chkType(2)", "picPractice", "cmdStart",     "spnTimer",     "hsbDelay",
                         "cmdInfo",    "cmdResults",  "cmdRevNext"};
  for (const char* name : names) {
    if (QByteArray(name) == "cmdResults") {
      w.fraResults->show();
      w.fraReview->show();
    }
    if (QByteArray(name) == "cmdRevNext") w.fraResults->hide();  // it lay over the review
    QWidget* target = control<QWidget>(w, QLatin1String(name));
    ASSERT_NE(target, nullptr) << name;
    QWidget* elsewhere = target == w.optTimer[2] ? static_cast<QWidget*>(w.spnTimer) : w.optTimer[2];
    // A dotted rectangle around a one-digit caption has some 20 dots.
    EXPECT_GE(focusPixels(w, target, elsewhere, QLatin1String(name)), 12) << name;
  }
  w.fraType->hide();

  // The study picture marks the focus on the screen, not in its kept drawing.
  w.optMode[0]->click();
  const QImage kept = w.picFactor->image();
  EXPECT_GE(focusPixels(w, w.picFactor, w.optTimer[2], QStringLiteral("picFactor")), 12);
  EXPECT_EQ(w.picFactor->image(), kept);

  frmAbout& about = windows.about();
  w.cmdInfo->click();
  EXPECT_GE(focusPixels(about, about.Text2[0], about.Command1, QStringLiteral("Text2(0)")), 12);
  EXPECT_GE(focusPixels(about, about.Command1, about.Text2[0], QStringLiteral("Command1")), 12);
  about.Command1->click();
}

// Around an option button's or check box's caption the mark stays clear of the caption, on all
// four sides, and the caption has room inside the control: "On-Count Down" is the longest.
TEST(FocusTest, TheMarkAroundACaptionLeavesTheCaptionWhole) {
  constexpr int kAround = 4;
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,-1\r\n2,4,1000\r\n");
  frmTable& w = windows.main();
  w.fraType->show();
  QApplication::setActiveWindow(&w);
  std::vector<QAbstractButton*> captioned;
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
    if ((qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) && b->isVisible()) captioned.push_back(b);
  ASSERT_EQ(captioned.size(), 20u);  // in Practice mode the study's operations are hidden
  for (QAbstractButton* b : captioned) {
    SCOPED_TRACE(b->objectName().toStdString());
    // The operations' frame, never shown in Practice, lies over the factors' last column.
    w.fraType->setVisible(b->parentWidget() == w.fraType);
    QWidget* elsewhere = b == w.optTimer[2] ? static_cast<QWidget*>(w.spnTimer) : w.optTimer[2];
    elsewhere->setFocus(Qt::MouseFocusReason);
    const QImage before = aroundOnScreen(w, b, kAround);
    b->setFocus(Qt::MouseFocusReason);
    const QImage after = aroundOnScreen(w, b, kAround);
    // The caption: whatever differs from the frame right of the indicator.
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    const int textStart =
        b->style()
            ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, b)
            .left();
    const QColor ground = b->palette().color(QPalette::Window);
    // The caption as the control alone draws it (another frame may lie over part of it on the
    // screen), placed where the control stands in the picture, kAround pixels in from each side.
    const QImage alone = b->grab().toImage();
    const QRect control(kAround, kAround, b->width(), b->height());
    QRect ink, mark;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x)
        if (before.pixelColor(x, y) != after.pixelColor(x, y)) mark |= QRect(x, y, 1, 1);
    for (int y = 0; y < alone.height(); ++y)
      for (int x = textStart; x < alone.width(); ++x)
        if (channelDistance(alone.pixel(x, y), ground.rgb()) > 24)
          ink |= QRect(x + kAround, y + kAround, 1, 1);  // soft edges too
    ASSERT_FALSE(ink.isEmpty());
    ASSERT_FALSE(mark.isEmpty());
    EXPECT_LT(ink.right(), control.right()) << "the caption reaches the control's edge";
    EXPECT_LT(mark.left(), ink.left());
    EXPECT_GT(mark.right(), ink.right());
    EXPECT_LT(mark.top(), ink.top());
    EXPECT_GT(mark.bottom(), ink.bottom());
    // Nothing of the caption changes.
    for (int y = ink.top(); y <= ink.bottom(); ++y)
      for (int x = ink.left(); x <= ink.right(); ++x)
        ASSERT_EQ(before.pixelColor(x, y), after.pixelColor(x, y)) << x << "," << y;
  }
  w.fraType->hide();
}

// The help text marks its focus along its frame.
TEST(FocusTest, TheHelpTextShowsItsFocus) {
  ProgramWindows windows;
  HelpViewer& help = HelpViewer::instance();
  help.showContents(QStringLiteral(QUILLBEE_SOURCE_DIR "/resources/vordan.hlp"));
  QPushButton* contents = help.findChild<QPushButton*>(QStringLiteral("helpContents"));
  ASSERT_NE(contents, nullptr);
  EXPECT_GE(focusPixels(help, help.browser(), contents, QStringLiteral("helpText")), 12);
  EXPECT_GE(focusPixels(help, contents, help.browser(), QStringLiteral("helpContents")), 12);
}
