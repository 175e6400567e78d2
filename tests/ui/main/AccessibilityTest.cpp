#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/base/Random.h"
#include "support/Practice.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/about/frmAbout.h"
#include "ui/main/frmTable.h"
#include "ui/picture/frmHMath.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/ImageBox.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/TextBox.h"
#include "ui/widgets/ThreeDButton.h"
#include "ui/widgets/ThreeDPanel.h"

using namespace quillbee;
using namespace quillbee::test;

namespace {

QString accessible(QWidget* w, QAccessible::Text what) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
  return face ? face->text(what) : QString();
}

// The controls of a window (everything it names) whose accessible name is empty.
QStringList unnamed(QWidget& window) {
  QStringList out;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    const QString name = w->objectName();
    // Not controls: the parts of stock widgets, and the focus marks laid over them.
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name == QLatin1String("focusMark")) continue;
    if (accessible(w, QAccessible::Name).trimmed().isEmpty()) out << name;
  }
  if (accessible(&window, QAccessible::Name).isEmpty()) out << window.objectName();
  return out;
}

}  // namespace

TEST(AccessibilityTest, EveryControlOfEveryWindowHasAName) {
  ProgramWindows windows("0\r\n3,7\r\n0,0,1,0,-1\r\n0,4,0\r\n");
  EXPECT_EQ(unnamed(windows.about()).join(u','), QString());
  frmTable& w = windows.main();
  EXPECT_EQ(unnamed(w).join(u','), QString());
  frmHMath picture;
  EXPECT_EQ(unnamed(picture).join(u','), QString());

  // Some names, as a screen reader says them.
  EXPECT_EQ(accessible(w.optFactor[8], QAccessible::Name), QStringLiteral("7"));
  EXPECT_EQ(accessible(w.cmdExit, QAccessible::Name), QStringLiteral("Exit"));
  EXPECT_EQ(accessible(w.fraTimer, QAccessible::Name), QStringLiteral("Timer Options"));
  EXPECT_EQ(accessible(w.lblKey[7], QAccessible::Name), QStringLiteral("Type 7"));
  EXPECT_EQ(accessible(w.cmdStart, QAccessible::Name), QStringLiteral("Start Practice"));
  EXPECT_EQ(accessible(windows.about().SSPanel1[0], QAccessible::Name), QStringLiteral("Quillbee"));
  EXPECT_TRUE(accessible(windows.about().Text2[0], QAccessible::Description).contains(QLatin1String("Brightleaf")));
  // The study table says its facts.
  EXPECT_TRUE(accessible(w.picFactor, QAccessible::Description).startsWith(QLatin1String("0 x 7 = 0, 1 x 7 = 7, ")));
  EXPECT_TRUE(accessible(w.picFactor, QAccessible::Description).endsWith(QLatin1String("9 x 7 = 63")));
}

TEST(AccessibilityTest, APracticeRunCanBeFollowedByWhatThePracticePictureSays) {
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,8\r\n0,4,0\r\n");
  frmTable& w = windows.main();
  ScriptedRandom script(multiplicationDraws({7, 3}));
  w.cmdStart->click();
  EXPECT_EQ(accessible(w.picPractice, QAccessible::Description), QStringLiteral("7 x 8"));
  EXPECT_EQ(accessible(w.cmdStart, QAccessible::Name), QStringLiteral("Stop Practice"));
  typeKeys(w, QStringLiteral("5"));
  EXPECT_EQ(accessible(w.picPractice, QAccessible::Description), QStringLiteral("7 x 8 = 5"));
  typeKeys(w, QStringLiteral("4"));
  EXPECT_EQ(accessible(w.picPractice, QAccessible::Description), QStringLiteral("3 x 8"));
  EXPECT_EQ(accessible(w.lblProblem, QAccessible::Name), QStringLiteral("Tried: 1"));
  EXPECT_EQ(accessible(w.lblWrong, QAccessible::Name), QStringLiteral("Correct: 0"));
  w.cmdStart->click();
  EXPECT_EQ(accessible(w.picPractice, QAccessible::Description), QString());
  EXPECT_EQ(accessible(w.lblResults[0], QAccessible::Name), QStringLiteral("Problems Tried: 1"));
  w.cmdResults->click();
  EXPECT_EQ(accessible(w.picPractice, QAccessible::Description), QStringLiteral("7 x 8: your answer 54, correct 56"));
  EXPECT_EQ(accessible(w.lblProblem, QAccessible::Name), QStringLiteral("Your Answer:"));
  w.cmdRevStop->click();
  EXPECT_EQ(accessible(w.cmdStart, QAccessible::Name), QStringLiteral("Start Practice"));
  EXPECT_EQ(accessible(w.lblProblem, QAccessible::Name), QStringLiteral("Problems tried"));

  // Five right answers earn a ribbon, which the reward picture names.
  w.cmdStart->click();
  for (int i = 0; i < 5; ++i) typeKeys(w, QString::number(w.run.mAnswer).rightJustified(w.run.mDigitsNeeded, u'0'));
  w.cmdStart->click();
  EXPECT_EQ(accessible(w.imgResults, QAccessible::Description), QStringLiteral("First place ribbon"));
}
