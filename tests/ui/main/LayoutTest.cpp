#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <cstring>

#include "support/Windows.h"
#include "ui/about/frmAbout.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/ImageBox.h"
#include "ui/widgets/IntervalTimer.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/TextBox.h"
#include "ui/widgets/ThreeDButton.h"
#include "ui/widgets/ThreeDPanel.h"
#include "ui/widgets/WindowLook.h"

using namespace quillbee;
using namespace quillbee::test;

namespace {

// The installed face that shows each face the windows name.
struct StandIn {
  const char* face;
  const char* standIn;
};
const StandIn kStandIns[] = {
    {"MS Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"},    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},   {"Comic Sans MS", "Comic Neue"}, {"Britannic Bold", "DejaVu Sans Condensed"},
};

QString standInFor(const char* face) {
  for (const StandIn& f : kStandIns)
    if (std::strcmp(f.face, face) == 0) return QLatin1String(f.standIn);
  return QLatin1String(face);
}

struct Placed {
  const char* name;
  const char* parent;
  int left, top, width, height;  // twips
  bool visible;                  // as created
  const char* caption;           // nullptr where the control has none to check
  const char* face;              // nullptr where the control's font is not checked
  double points;
  bool bold;
};

// Every control of the main window where it stands before the load step.
const Placed kMainWindow[] = {
    {"fraStudy", "frmTable", 120, 4320, 1935, 975, true, "", "MS Sans Serif", 9.75, true},
    {"Label1", "fraStudy", 120, 240, 1695, 495, true, "Click Problem to See Picture", "MS Sans Serif", 9.75, true},
    {"fraDelay", "frmTable", 7440, 5040, 2055, 1215, false, "Delay", "MS Sans Serif", 9.75, true},
    {"hsbDelay", "fraDelay", 120, 840, 1815, 255, true, nullptr, nullptr, 0, false},
    {"lblDelay", "fraDelay", 240, 360, 1575, 375, true, "1.00 sec", "MS Sans Serif", 12, true},
    {"fraTimer", "frmTable", 7440, 2520, 2055, 2415, true, "Timer Options", "MS Sans Serif", 9.75, true},
    {"optTimer(0)", "fraTimer", 240, 360, 1575, 255, true, "Timer Off", "MS Sans Serif", 9.75, false},
    {"optTimer(1)", "fraTimer", 240, 720, 1695, 255, true, "On-Count Up", "MS Sans Serif", 9.75, false},
    {"optTimer(2)", "fraTimer", 240, 1080, 1695, 255, true, "On-Count Down", "MS Sans Serif", 9.75, false},
    {"lblTimer", "fraTimer", 240, 1560, 1335, 615, true, "0:00", "Times New Roman", 24, true},
    {"spnTimer", "fraTimer", 1560, 1560, 255, 615, true, nullptr, nullptr, 0, false},
    {"fraPractice", "frmTable", 7440, 720, 2055, 1695, true, "Choose", "MS Sans Serif", 9.75, true},
    {"lblStart", "fraPractice", 120, 240, 1095, 615, true, "Start Practice", "MS Sans Serif", 9.75, false},
    {"cmdStart", "fraPractice", 1320, 240, 615, 615, true, "", nullptr, 0, false},
    {"lblPrint", "fraPractice", 120, 960, 1095, 615, true, "Print Worksheet", "MS Sans Serif", 9.75, false},
    {"cmdPrint", "fraPractice", 1320, 960, 615, 615, true, "", nullptr, 0, false},
    {"picPractice", "frmTable", 2160, 720, 5175, 4575, false, nullptr, "Arial", 36, false},
    {"fraReview", "picPractice", 1320, 3600, 2535, 855, false, "", "MS Sans Serif", 9.75, true},
    {"cmdRevStop", "fraReview", 1320, 240, 975, 495, true, "&Stop", "MS Sans Serif", 9.75, false},
    {"cmdRevNext", "fraReview", 240, 240, 975, 495, true, "&Next", "MS Sans Serif", 9.75, false},
    {"fraResults", "picPractice", 0, 0, 5295, 4575, false, "Results", "MS Sans Serif", 12, true},
    {"cmdResults", "fraResults", 3840, 720, 1215, 495, true, "&Review", "MS Sans Serif", 9.75, false},
    {"imgResults", "fraResults", 1440, 1800, 2430, 2655, true, nullptr, nullptr, 0, false},
    {"lblResults(0)", "fraResults", 120, 360, 3855, 375, true, "Problems Tried: 123", "MS Sans Serif", 12, true},
    {"lblResults(1)", "fraResults", 120, 720, 3855, 375, true, "Problems Correct: 123 (88%)", "MS Sans Serif", 12,
     true},
    {"lblResults(2)", "fraResults", 120, 1080, 3855, 375, true, "Elapsed Time: 20:22", "MS Sans Serif", 12, true},
    {"lblResults(3)", "fraResults", 120, 1440, 4335, 375, true, "Time Per Problem: 10.22 sec", "MS Sans Serif", 12,
     true},
    {"fraKey", "picPractice", -120, 3600, 5415, 975, false, "", "MS Sans Serif", 9.75, true},
    {"lblKey(1)", "fraKey", 240, 240, 495, 495, true, "1", "Arial", 18, true},
    {"lblKey(2)", "fraKey", 720, 240, 495, 495, true, "2", "Arial", 18, true},
    {"lblKey(3)", "fraKey", 1200, 240, 495, 495, true, "3", "Arial", 18, true},
    {"lblKey(4)", "fraKey", 1680, 240, 495, 495, true, "4", "Arial", 18, true},
    {"lblKey(5)", "fraKey", 2160, 240, 495, 495, true, "5", "Arial", 18, true},
    {"lblKey(6)", "fraKey", 2640, 240, 495, 495, true, "6", "Arial", 18, true},
    {"lblKey(7)", "fraKey", 3120, 240, 495, 495, true, "7", "Arial", 18, true},
    {"lblKey(8)", "fraKey", 3600, 240, 495, 495, true, "8", "Arial", 18, true},
    {"lblKey(9)", "fraKey", 4080, 240, 495, 495, true, "9", "Arial", 18, true},
    {"lblKey(0)", "fraKey", 4560, 240, 495, 495, true, "0", "Arial", 18, true},
    {"lblWrong", "picPractice", 2520, 0, 2655, 495, true, "", "Arial", 15.75, false},
    {"lblProblem", "picPractice", 0, 0, 2655, 495, true, "", "Arial", 15.75, false},
    {"fraMode", "frmTable", 120, 720, 1935, 1215, true, "Mode", "MS Sans Serif", 12, true},
    {"optMode(0)", "fraMode", 240, 360, 1455, 300, true, "Study", "MS Sans Serif", 12, true},
    {"optMode(1)", "fraMode", 240, 720, 1455, 300, true, "Practice", "MS Sans Serif", 12, true},
    {"fraFactor", "frmTable", 120, 2040, 1935, 2175, true, "Factor Value", "MS Sans Serif", 9.75, true},
    {"optFactor(0)", "fraFactor", 240, 360, 1095, 255, true, "Random", "MS Sans Serif", 9.75, false},
    {"optFactor(1)", "fraFactor", 240, 720, 495, 255, true, "0", "MS Sans Serif", 9.75, false},
    {"optFactor(2)", "fraFactor", 240, 1080, 495, 255, true, "1", "MS Sans Serif", 9.75, false},
    {"optFactor(3)", "fraFactor", 240, 1440, 495, 255, true, "2", "MS Sans Serif", 9.75, false},
    {"optFactor(4)", "fraFactor", 240, 1800, 495, 255, true, "3", "MS Sans Serif", 9.75, false},
    {"optFactor(5)", "fraFactor", 720, 720, 495, 255, true, "4", "MS Sans Serif", 9.75, false},
    {"optFactor(6)", "fraFactor", 720, 1080, 495, 255, true, "5", "MS Sans Serif", 9.75, false},
    {"optFactor(7)", "fraFactor", 720, 1440, 495, 255, true, "6", "MS Sans Serif", 9.75, false},
    {"optFactor(8)", "fraFactor", 1200, 720, 495, 255, true, "7", "MS Sans Serif", 9.75, false},
    {"optFactor(9)", "fraFactor", 1200, 1080, 495, 255, true, "8", "MS Sans Serif", 9.75, false},
    {"optFactor(10)", "fraFactor", 1200, 1440, 495, 255, true, "9", "MS Sans Serif", 9.75, false},
    {"fraType", "frmTable", 1440, 2040, 1935, 1935, false, "Type", "MS Sans Serif", 9.75, true},
    {"chkType(0)", "fraType", 120, 360, 1575, 255, true, "Addition (+)", "MS Sans Serif", 9.75, false},
    {"chkType(1)", "fraType", 120, 720, 1575, 255, true, "Subtraction (-)", "MS Sans Serif", 9.75, false},
    {"chkType(2)", "fraType", 120, 1080, 1695, 255, true, "Multiplication (x)", "MS Sans Serif", 9.75, false},
    {"chkType(3)", "fraType", 120, 1440, 1335, 255, true, "Division (/)", "MS Sans Serif", 9.75, false},
    {"optType(0)", "fraType", 120, 360, 1575, 255, true, "Addition (+)", "MS Sans Serif", 9.75, false},
    {"optType(1)", "fraType", 120, 720, 1575, 255, true, "Subtraction (-)", "MS Sans Serif", 9.75, false},
    {"optType(2)", "fraType", 120, 1080, 1695, 255, true, "Multiplication (x)", "MS Sans Serif", 9.75, false},
    {"optType(3)", "fraType", 120, 1440, 1575, 255, true, "Division (/)", "MS Sans Serif", 9.75, false},
    {"fraChoice", "frmTable", 2880, 5640, 3735, 855, true, "", "MS Sans Serif", 9.75, true},
    {"cmdInfo", "fraChoice", 120, 240, 1095, 495, true, "&Info?", "MS Sans Serif", 8.25, true},
    {"cmdHelp", "fraChoice", 1320, 240, 1095, 495, true, "&Help", "MS Sans Serif", 8.25, true},
    {"cmdExit", "fraChoice", 2520, 240, 1095, 495, true, "E&xit", "MS Sans Serif", 8.25, true},
    {"picFactor", "frmTable", 2160, 720, 7335, 4815, true, nullptr, "Arial", 36, false},
    {"imgButton(0)", "frmTable", 0, 360, 495, 375, false, nullptr, nullptr, 0, false},
    {"imgButton(1)", "frmTable", 720, 360, 495, 375, false, nullptr, nullptr, 0, false},
    {"imgReward(0)", "frmTable", 1440, 0, 375, 495, false, nullptr, nullptr, 0, false},
    {"imgReward(1)", "frmTable", 1800, 0, 375, 495, false, nullptr, nullptr, 0, false},
    {"imgReward(2)", "frmTable", 2160, 0, 375, 495, false, nullptr, nullptr, 0, false},
    {"imgReward(3)", "frmTable", 2520, 0, 375, 495, false, nullptr, nullptr, 0, false},
    {"lbltitle", "frmTable", 1200, 0, 6255, 615, true, "Practice Numblossom", "Britannic Bold", 24, true},
};

// Every control of the about window.
const Placed kAboutWindow[] = {
    {"Command1", "frmAbout", 960, 3240, 975, 495, true, "&OK", "MS Sans Serif", 8.25, true},
    {"Text2(0)", "frmAbout", 2880, 2760, 4095, 2175, true, nullptr, "Times New Roman", 12, true},
    {"SSPanel1(0)", "frmAbout", 2880, 120, 4095, 855, true, "Quillbee", "Comic Sans MS", 14.25, false},
    {"SSPanel1(1)", "frmAbout", 2880, 1080, 4095, 1575, true, nullptr, "Comic Sans MS", 9.75, false},
    {"Image1", "frmAbout", 120, 120, 2700, 3000, true, nullptr, nullptr, 0, false},
};

QString captionOf(QWidget* w) {
  if (auto* f = qobject_cast<Frame*>(w)) return f->caption();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* p = qobject_cast<ThreeDPanel*>(w)) return p->caption();
  return {};
}

void checkLayout(QWidget& window, const Placed* begin, const Placed* end) {
  for (const Placed* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->name);
    QWidget* w = control(window, QLatin1String(c->name));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->parentWidget(), nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(c->parent));
    EXPECT_EQ(w->geometry(), QRect(c->left / 15, c->top / 15, c->width / 15, c->height / 15));
    EXPECT_EQ(!w->isHidden(), c->visible);
    EXPECT_TRUE(w->isEnabled());
    if (c->caption) {
      EXPECT_EQ(captionOf(w), QString::fromUtf8(c->caption));
    }
    if (c->face) {
      // Named by the installed face that shows it.
      EXPECT_EQ(w->font().family(), standInFor(c->face)) << c->face;
      EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c->points);
      EXPECT_EQ(w->font().bold(), c->bold);
      EXPECT_FALSE(w->font().underline() || w->font().strikeOut());
    }
  }
}

}  // namespace

TEST(LayoutTest, MainWindowAsLaidOut) {
  frmTable window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillbee"));
  EXPECT_EQ(window.size(), QSize(638, 439));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(window.windowIcon().isNull());
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));
  checkLayout(window, std::begin(kMainWindow), std::end(kMainWindow));

  // Nothing is chosen until the load step applies the settings.
  for (QRadioButton* o : window.findChildren<QRadioButton*>())
    EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
  for (QCheckBox* c : window.findChildren<QCheckBox*>()) EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
  EXPECT_FALSE(window.Timer1->isEnabled());
  EXPECT_EQ(window.Timer1->interval(), 1000);
  EXPECT_EQ(window.hsbDelay->value(), 0);
  EXPECT_EQ(window.hsbDelay->minimum(), 0);
  EXPECT_EQ(window.hsbDelay->maximum(), 5000);
  EXPECT_EQ(window.hsbDelay->singleStep(), 50);
  EXPECT_EQ(window.hsbDelay->pageStep(), 1000);
  EXPECT_EQ(window.cmdStart->picture().cacheKey(), window.imgButton[0]->picture().cacheKey());
  EXPECT_NE(window.imgButton[1]->picture().cacheKey(), window.imgButton[0]->picture().cacheKey());
  EXPECT_EQ(window.cmdStart->iconSize(), QSize(32, 32));
  EXPECT_EQ(window.cmdPrint->iconSize(), QSize(16, 16));
  EXPECT_TRUE(window.imgResults->picture().isNull());
  for (ImageBox* reward : window.imgReward) EXPECT_FALSE(reward->picture().isNull());
  for (auto* single : {window.lblDelay, window.lblTimer, window.lblKey[0], window.lblKey[5]})
    EXPECT_TRUE(single->singleBorder()) << single->objectName().toStdString();
  for (auto* centred :
       {window.Label1, window.lblDelay, window.lblTimer, window.lblStart, window.lbltitle, window.lblWrong})
    EXPECT_TRUE(centred->alignment() & Qt::AlignHCenter) << centred->objectName().toStdString();

  // Labels lie beneath the frames of their container; later frames lie above earlier ones.
  const QObjectList stack = window.picPractice->children();
  auto depth = [&](QWidget* w) { return stack.indexOf(w); };
  EXPECT_LT(depth(window.lblWrong), depth(window.lblProblem));
  EXPECT_LT(depth(window.lblProblem), depth(window.fraReview));
  EXPECT_LT(depth(window.fraReview), depth(window.fraResults));
  EXPECT_LT(depth(window.fraResults), depth(window.fraKey));

  // The arrays' elements stand where their index says: the key 0 comes after the key 9.
  EXPECT_GT(window.lblKey[0]->x(), window.lblKey[9]->x());
  EXPECT_EQ(window.optFactor[1]->text(), QStringLiteral("0"));
  EXPECT_EQ(window.optFactor[10]->text(), QStringLiteral("9"));
}

TEST(LayoutTest, AboutWindowAsLaidOut) {
  ProgramWindows windows;
  frmAbout& about = windows.about();
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quillbee"));
  EXPECT_EQ(about.size(), QSize(469, 337));
  EXPECT_FALSE(about.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint));
  checkLayout(about, std::begin(kAboutWindow), std::end(kAboutWindow));

  const QString contact = about.Text2[0]->toPlainText();
  EXPECT_EQ(contact.count(u'\n'), 7);  // seven lines, the last one ended too
  EXPECT_TRUE(contact.split(u'\n')[4].startsWith(QStringLiteral("FAX ")));
  EXPECT_TRUE(about.SSPanel1[1]->caption().startsWith(
      QStringLiteral("Quillbee is brought to you free by your friends at Brightleaf.  Enjoy it and share it with "
                     "friends.  ")));
  EXPECT_EQ(about.SSPanel1[0]->backColour(), QColor(0x00, 0x00, 0xC0));
  EXPECT_EQ(about.SSPanel1[1]->textColour(), QColor(0xFF, 0xFF, 0x00));
  EXPECT_TRUE(about.SSPanel1[0]->font().italic());
  EXPECT_EQ(about.Image1->picture().actualSize(QSize(180, 200)), QSize(180, 200));
  EXPECT_FALSE(about.Image1->stretch());
}

// The start-up window comes up as an ordinary window; shown again by Info it is a modal dialog
// that the desktop places over the main window.
TEST(LayoutTest, TheAboutWindowShownByInfoStandsOverTheMainWindow) {
  ProgramWindows windows;
  frmAbout& about = windows.about();
  EXPECT_NE(qobject_cast<QDialog*>(&about), nullptr);
  EXPECT_TRUE(about.isVisible());
  EXPECT_EQ(about.windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  frmTable& main = windows.main();
  main.cmdInfo->click();
  ASSERT_NE(about.windowHandle(), nullptr);
  EXPECT_EQ(about.windowHandle()->transientParent(), main.windowHandle());
  EXPECT_EQ(QApplication::activeModalWidget(), &about);
  about.Command1->click();
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(LayoutTest, EveryLayoutFaceHasAnInstalledStandIn) {
  for (const StandIn& f : kStandIns) {
    const QString face = QLatin1String(f.face), standIn = QLatin1String(f.standIn);
    EXPECT_EQ(QFontInfo(QFont(face, 12)).family(), standIn) << f.face;
    EXPECT_EQ(installedFace(face), standIn) << f.face;
    EXPECT_TRUE(QFontDatabase::families().contains(standIn)) << f.standIn << " is not installed";
  }
  // Sizes in points are kept: Arial 36 is 48 pixels at 96 dpi.
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(36);
  EXPECT_EQ(QFontInfo(arial).pixelSize(), 48);
}

TEST(LayoutTest, PicturesAndDrawingsFollowTheScreensPixelRatio) {
  frmTable window;
  window.show();
  const qreal ratio = window.devicePixelRatioF();
  if (ratio == 1.0) GTEST_SKIP() << "runs on a 2x screen (QT_SCALE_FACTOR=2)";
  EXPECT_EQ(window.size(), QSize(638, 439));  // the window stays in logical pixels
  window.picFactor->clear();
  EXPECT_EQ(window.picFactor->image().size(), QSize(489, 321) * ratio);
  EXPECT_EQ(window.picFactor->image().devicePixelRatio(), ratio);
  const QPixmap go = window.cmdStart->picture().pixmap(QSize(32, 32), ratio);
  EXPECT_EQ(go.size(), QSize(32, 32) * ratio);
  EXPECT_EQ(window.cmdStart->grab().size(), QSize(41, 41) * ratio);
  // The about picture has a bitmap of its own for a screen of twice the pixels.
  const QPixmap about = look::aboutPicture().pixmap(QSize(180, 200), ratio);
  EXPECT_EQ(about.size(), QSize(180, 200) * ratio);
  EXPECT_EQ(about.devicePixelRatio(), ratio);
}

TEST(LayoutTest, ThePracticePictureCutsOffWhatStandsOutOfIt) {
  frmTable window;
  window.picFactor->hide();
  window.picPractice->show();
  window.fraResults->show();
  window.fraKey->show();
  window.show();
  const QImage shot = window.grab().toImage();
  auto colour = [&](int x, int y) { return shot.pixel(x, y) & 0xFFFFFF; };
  // The picture spans pixels 144 to 488. fraResults is 120 twips wider: its right edge is cut
  // off where the picture ends, and the window shows beyond.
  EXPECT_EQ(window.fraResults->width(), 353);
  EXPECT_EQ(colour(486, 150), 0x000000u);
  EXPECT_EQ(colour(490, 150), 0xFFFF80u);
  // fraKey starts 120 twips left of the picture and ends 120 beyond it: both sides are cut off.
  EXPECT_EQ(colour(145, 300), 0x0000FFu);
  EXPECT_EQ(colour(142, 300), 0xFFFF80u);
  EXPECT_EQ(colour(487, 300), 0x0000FFu);
  EXPECT_EQ(colour(490, 300), 0xFFFF80u);
  // The results frame covers the two score lines (black, not their white).
  EXPECT_EQ(colour(144 + 170, 48 + 4), 0x000000u);
}

TEST(LayoutTest, TheDelayMovesBy50OnAnArrowAnd1000InTheTrackWithinItsLimits) {
  frmTable window;
  window.fraDelay->show();
  window.show();
  QScrollBar* bar = window.hsbDelay;
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = Qt::Horizontal;
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = option.sliderValue = 0;
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.upsideDown = false;
  option.state |= QStyle::State_Horizontal;
  const QRect rightArrow =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar);
  const QRect track = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, bar);

  QTest::mouseClick(bar, Qt::LeftButton, {}, rightArrow.center());
  EXPECT_EQ(bar->value(), 50);
  bar->setValue(0);
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(track.right() - 2, track.center().y()));
  EXPECT_EQ(bar->value(), 1000);
  bar->setValue(-50);
  EXPECT_EQ(bar->value(), 0);
  bar->setValue(7000);
  EXPECT_EQ(bar->value(), 5000);
}
