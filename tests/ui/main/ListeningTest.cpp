// What a child who listens hears at each moment of a practice, through Qt's accessibility
// interfaces, headless: the practice picture's whole state when the screen reader comes back to
// it, how a run ends, the pause the delay bar sets, a digit typed ahead, the labels beside the
// buttons, and the study table's fact after a fact picture.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "core/options/Globals.h"
#include "support/Practice.h"
#include "support/RecordingPacing.h"
#include "support/ScreenReader.h"
#include "support/ScriptedRandom.h"
#include "support/SystemInput.h"
#include "support/Windows.h"
#include "ui/accessibility/AccessibleControl.h"
#include "ui/desktop/DesktopPacing.h"
#include "ui/desktop/Translations.h"
#include "ui/main/frmTable.h"
#include "ui/picture/frmHMath.h"
#include "ui/widgets/IntervalTimer.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/ThreeDButton.h"

using namespace quillbee;
using namespace quillbee::test;

namespace {

QAccessibleInterface* face(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

QString description(QWidget* w) { return face(w)->text(QAccessible::Description); }

// Practice with the factor 8, multiplication alone, the timer mode and length and the delay given.
QByteArray practice(int timerMode, int timeLimit, int delay) {
  return QStringLiteral("1\r\n3,7\r\n0,0,1,0,8\r\n%1,%2,%3\r\n").arg(timerMode).arg(timeLimit).arg(delay).toLatin1();
}

// The objects of a window's accessible tree that belong to widgets, by their layout names.
QStringList tree(QAccessibleInterface* i) {
  QStringList out;
  if (i->object()) out << i->object()->objectName();
  for (int k = 0; k < i->childCount(); ++k)
    if (QAccessibleInterface* c = i->child(k)) out << tree(c);
  return out;
}

}  // namespace

// Back on the practice picture during a run (by Tab, or asking where it is), the screen reader
// hears all the picture shows: the problem and the digits typed of its answer, the score lines and
// the clock; then the results, the reviewed entry, and at idle what Enter does.
TEST(ListeningTest, ThePracticePictureTellsAllItShowsWhenTheScreenReaderComesBack) {
  ProgramWindows windows(practice(2, 1, 0));  // counting down from 0:30
  frmTable& w = windows.main();
  QApplication::setActiveWindow(&w);
  ScriptedRandom script(multiplicationDraws({7, 3, 9}));
  ScreenReader heard;
  ASSERT_TRUE(heard.listening());
  EXPECT_EQ(description(w.picPractice), QStringLiteral("Enter starts a practice run"));
  w.cmdStart->click();
  EXPECT_EQ(description(w.picPractice), QStringLiteral("Problem 1: 7 times 8. Tried 0, correct 0. 0:30 left."));
  typeKeys(w, QStringLiteral("5"));
  w.Timer1_Timer();
  EXPECT_EQ(description(w.picPractice),
            QStringLiteral("Problem 1: 7 times 8 equals 5. Tried 0, correct 0. 0:29 left."));
  typeKeys(w, QStringLiteral("4") + QStringLiteral("24"));
  // Tab away and back: the picture is heard with all it shows.
  heard.focused.clear();
  w.cmdStart->setFocus(Qt::TabFocusReason);
  w.picPractice->setFocus(Qt::BacktabFocusReason);
  EXPECT_EQ(heard.focused.value(1),
            QStringLiteral("Practice problem. Problem 3: 9 times 8. Tried 2, correct 1. 0:29 left."));
  QTest::keyClick(&w, Qt::Key_Escape);  // Stop
  EXPECT_EQ(description(w.picPractice),
            QStringLiteral("Results. Problems Tried: 2. Problems Correct: 1 (50%). Elapsed Time: 0:01. "
                           "Time Per Problem: 0.50 sec. Enter: Review"));
  QTest::keyClick(&w, Qt::Key_Return);  // Review
  EXPECT_EQ(description(w.picPractice), QStringLiteral("1 of 1: 7 times 8. Your Answer: 54. Correct: 56"));
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_EQ(description(w.picPractice), QStringLiteral("Enter starts a practice run"));
}

// A run stopped with nothing answered says so; a run the clock stops says that the time is up
// before its results; the results name the button that Enter presses; and OK on them says the
// practice picture again, where the focus is, with what Enter does there now.
TEST(ListeningTest, EveryEndingOfARunIsSaid) {
  {
    ProgramWindows windows(practice(0, 4, 0));
    frmTable& w = windows.main();
    QApplication::setActiveWindow(&w);
    ScreenReader heard;
    ASSERT_TRUE(heard.listening());
    w.cmdStart->click();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(heard.said.value(heard.said.size() - 1), QStringLiteral("Practice stopped"));
    EXPECT_EQ(QApplication::focusWidget(), w.picPractice);
  }
  {
    ProgramWindows windows(practice(2, 1, 0));  // 0:30, counting down
    frmTable& w = windows.main();
    QApplication::setActiveWindow(&w);
    ScreenReader heard;
    ASSERT_TRUE(heard.listening());
    w.cmdStart->click();
    for (int i = 0; i < 30; ++i) w.Timer1_Timer();
    EXPECT_EQ(w.run.mRunning(), 0);
    EXPECT_EQ(heard.said.value(heard.said.size() - 1), QStringLiteral("Time is up. Practice stopped"));
  }
  {
    ProgramWindows windows(practice(2, 1, 0));
    frmTable& w = windows.main();
    QApplication::setActiveWindow(&w);
    ScriptedRandom script(multiplicationDraws({7, 3}));
    ScreenReader heard;
    ASSERT_TRUE(heard.listening());
    w.cmdStart->click();
    typeKeys(w, QStringLiteral("56"));
    for (int i = 0; i < 30; ++i) w.Timer1_Timer();
    EXPECT_EQ(heard.said.value(heard.said.size() - 1),
              QStringLiteral("Time is up. Results. Problems Tried: 1. Problems Correct: 1 (100%). "
                             "Elapsed Time: 0:30. Time Per Problem: 30.00 sec. Enter: OK"));
    // OK: the results go, the focus stays on the practice picture, which is heard again.
    heard.focused.clear();
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(w.run.phase(), Phase::Idle);
    EXPECT_EQ(QApplication::focusWidget(), w.picPractice);
    EXPECT_EQ(heard.focused, QStringList{QStringLiteral("Practice problem. Enter starts a practice run")});
  }
}

// The delay bar tells its value as its label shows it, and no bare number; each change of it
// says the new pause where the focus goes, the practice picture, in the language's own writing.
TEST(ListeningTest, TheDelayBarsPauseIsSaidAsItsLabelShowsIt) {
  ProgramWindows windows(practice(0, 4, 2000));
  frmTable& w = windows.main();
  QApplication::setActiveWindow(&w);
  ScreenReader heard;
  ASSERT_TRUE(heard.listening());
  EXPECT_EQ(face(w.hsbDelay)->role(), QAccessible::ScrollBar);
  EXPECT_EQ(face(w.hsbDelay)->text(QAccessible::Name), QStringLiteral("Delay"));
  EXPECT_EQ(description(w.hsbDelay), QStringLiteral("2.00 sec"));
  EXPECT_EQ(face(w.hsbDelay)->valueInterface(), nullptr);
  // The label that shows the same is not said again.
  EXPECT_FALSE(tree(face(&w)).contains(QStringLiteral("lblDelay")));
  w.hsbDelay->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.hsbDelay, Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), w.picPractice);
  EXPECT_EQ(heard.said.value(heard.said.size() - 1), QStringLiteral("Pause 2.05 sec"));
  EXPECT_EQ(description(w.hsbDelay), QStringLiteral("2.05 sec"));

  ASSERT_TRUE(useLanguage(QLocale(QLocale::German)));
  w.hsbDelay->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.hsbDelay, Qt::Key_Left);
  const QString german = heard.said.value(heard.said.size() - 1);
  useLanguage(QLocale(QLocale::English));
  EXPECT_EQ(german, QStringLiteral("Pause 2,00 s"));
  EXPECT_EQ(w.lblDelay->caption(), QStringLiteral("2,00 s"));
}

// A caption beside a button is that button's label: the screen reader says it with the button
// (labelled by it), and not again as a text of its own.
TEST(ListeningTest, TheCaptionsBesideTheButtonsAreTheirLabels) {
  ProgramWindows windows(practice(0, 4, 0));
  frmTable& w = windows.main();
  for (auto [label, button] : {std::pair<Label*, QWidget*>{w.lblStart, w.cmdStart}, {w.lblPrint, w.cmdPrint}}) {
    SCOPED_TRACE(label->objectName().toStdString());
    const auto labelled = face(button)->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled.first().first->object(), label);
    const auto labels = face(label)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->object(), button);
    EXPECT_EQ(face(button)->text(QAccessible::Name), label->caption());
  }
  // Buttons without a caption beside them have no label.
  EXPECT_TRUE(face(w.cmdExit)->relations(QAccessible::Labelled).isEmpty());
}

// A digit typed during the pause reaches the next problem before a screen reader could say it:
// the problem is said first, with the digit. A digit typed once the problem is up is said alone.
TEST(ListeningTest, ADigitTypedDuringThePauseSaysItsProblemFirst) {
  ProgramWindows windows(practice(0, 4, 300));
  frmTable& w = windows.main();
  QApplication::setActiveWindow(&w);
  ScopedPacing real(desktopPacing());
  ScriptedRandom script(multiplicationDraws({7, 3, 9}));
  ScreenReader heard;
  ASSERT_TRUE(heard.listening());
  w.cmdStart->click();
  QTimer::singleShot(100, [&] { queueText(w, QStringLiteral("2")); });  // in the middle of the pause
  queueText(w, QStringLiteral("56"));
  deliverQueued();
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.run.mTyped() == QStringLiteral("2"); }, 2000));
  EXPECT_EQ(heard.said.value(heard.said.size() - 1), QStringLiteral("Problem 2: 3 times 8. 3 times 8 equals 2"));
  queueText(w, QStringLiteral("4"));
  deliverQueued();
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.run.mFirst() == 9; }, 2000));
  queueText(w, QStringLiteral("7"));
  deliverQueued();
  EXPECT_EQ(heard.said.value(heard.said.size() - 1), QStringLiteral("9 times 8 equals 7"));
}

// After a fact picture, however it was opened (a click or the keys), the study table says the fact
// it is back on.
TEST(ListeningTest, TheStudyTableSaysItsFactAgainAfterAPictureOpenedByAClick) {
  ProgramWindows windows("0\r\n3,4\r\n0,0,1,0,-1\r\n0,4,0\r\n");
  frmTable& w = windows.main();
  QApplication::setActiveWindow(&w);
  ScreenReader heard;
  ASSERT_TRUE(heard.listening());
  // A click on the fact 2 x 4, in the middle of the third of five columns of the upper row.
  QTimer close;
  close.setInterval(5);
  QObject::connect(&close, &QTimer::timeout, [] {
    if (auto* picture = qobject_cast<frmHMath*>(QApplication::activeModalWidget()); picture && picture->mPictureStarted)
      picture->Command1->click();
  });
  close.start();
  QTest::mouseClick(w.picFactor, Qt::LeftButton, {}, QPoint(w.picFactor->width() / 2, w.picFactor->height() / 4));
  EXPECT_TRUE(QTest::qWaitFor([&] { return heard.said.contains(QStringLiteral("2 times 4 equals 8")); }, 5000));
  close.stop();
  EXPECT_EQ(heard.said.mid(heard.said.size() - 2),
            (QStringList{QStringLiteral("2 times 4 equals 8, 4 rows of 2"), QStringLiteral("2 times 4 equals 8")}));
  EXPECT_EQ(QApplication::focusWidget(), w.picFactor);
}
