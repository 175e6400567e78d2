#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "core/base/Random.h"
#include "core/options/Globals.h"
#include "core/practice/ProblemDrawing.h"
#include "core/practice/Results.h"
#include "support/Practice.h"
#include "support/RecordingPacing.h"
#include "support/ScriptedRandom.h"
#include "support/SystemInput.h"
#include "support/Windows.h"
#include "ui/accessibility/AccessibleControl.h"
#include "ui/desktop/DesktopPacing.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/Beep.h"
#include "ui/widgets/ButtonRoles.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/ImageBox.h"
#include "ui/widgets/IntervalTimer.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/ThreeDButton.h"

using namespace quillbee;
using namespace quillbee::test;
using Kind = RecordingPacing::Kind;

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};

class PracticeRunTest : public ::testing::Test {
 protected:
  // The program in Practice mode with a fixed factor, multiplication alone ticked, and the
  // three sounds of the main window as short fixtures of their own lengths.
  frmTable& open(int factor, int timerMode = 0, int timeLimit = 4, int delay = 0) {
    const QByteArray ini = QStringLiteral("1\r\n3,1\r\n0,0,1,0,%1\r\n%2,%3,%4\r\n")
                               .arg(factor)
                               .arg(timerMode)
                               .arg(timeLimit)
                               .arg(delay)
                               .toLatin1();
    windows.reset();  // one program at a time
    windows = std::make_unique<ProgramWindows>(ini);
    windows->folder().write(QStringLiteral("tada.wav"), tada);
    windows->folder().write(QStringLiteral("uhoh.wav"), uhoh);
    windows->folder().write(QStringLiteral("ding.wav"), ding);
    frmTable& w = windows->main();
    QApplication::setActiveWindow(&w);
    return w;
  }
  RecordingPacing& pacing() { return windows->pacing(); }

  // The steps recorded since the last call, named: "ding", "uhoh (waited)", "pause 1.5", "tick".
  QStringList steps() {
    QStringList out;
    for (const auto& s : pacing().steps()) {
      if (s.kind == Kind::Tick) out << QStringLiteral("tick");
      if (s.kind == Kind::Pause) out << QStringLiteral("pause %1").arg(s.seconds);
      if (s.kind == Kind::Sound) {
        const QString name = s.sound == tada   ? QStringLiteral("tada")
                             : s.sound == uhoh ? QStringLiteral("uhoh")
                             : s.sound == ding ? QStringLiteral("ding")
                                               : QStringLiteral("?");
        out << name + (s.waited ? QStringLiteral(" (waited)") : QString());
      }
    }
    pacing().clear();
    return out;
  }

  // A run of answers to d x 1 = d problems (d = 5 every time): '5' is right, '6' is wrong.
  void answer(frmTable& w, int right, int wrong) {
    for (int i = 0; i < right; ++i) typeKeys(w, QStringLiteral("5"));
    for (int i = 0; i < wrong; ++i) typeKeys(w, QStringLiteral("6"));
  }

  std::unique_ptr<ProgramWindows> windows;
  QByteArray tada = silentWave(0.3), uhoh = silentWave(0.2), ding = silentWave(0.05);
};

// What a person sees of the practice controls, to compare two idle views.
QStringList idleView(frmTable& w) {
  QStringList v;
  for (QWidget* c : std::initializer_list<QWidget*>{w.fraChoice, w.fraMode, w.fraTimer, w.fraPractice, w.fraType,
                                                    w.fraFactor, w.fraDelay, w.fraResults, w.fraReview, w.fraKey,
                                                    w.cmdPrint, w.lblPrint, w.cmdRevNext})
    v << QStringLiteral("%1 %2 %3").arg(c->objectName()).arg(c->isVisibleTo(&w)).arg(c->isEnabled());
  v << w.lblStart->caption() << w.lblProblem->caption() << w.lblWrong->caption() << w.lblTimer->caption();
  v << QString::number(w.lblProblem->font().underline()) << QString::number(w.run.mRunning());
  v << QString::number(w.cmdStart->picture().cacheKey() == w.imgButton[0]->picture().cacheKey());
  v << QString::number(w.roles->defaultButton() == w.cmdStart);
  return v;
}

// The review of a multiplication as it must look: the child's answer in red on the left, the
// correct one in black on the right.
QImage reviewDrawing(frmTable& w, int first, int second, QStringView given, QStringView correct) {
  PictureBox expected;
  expected.resize(w.picPractice->size());
  expected.setBackColour(w.picPractice->backColour());
  expected.setFont(FontSpec{QStringLiteral("Arial"), 36});
  expected.clear();
  drawProblem(expected, 3, 0.225, first, second, given.toString(), kRed);
  drawProblem(expected, 3, 0.725, first, second, correct.toString(), kBlack);
  return expected.image();
}

bool hasColour(const QImage& image, QRect area, QColor colour) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) == colour) return true;
  return false;
}

}  // namespace

TEST_F(PracticeRunTest, StartPutsUpTheFirstProblemAndTypingAnswersIt) {
  frmTable& w = open(7, 0, 4, 1500);
  ScriptedRandom script(multiplicationDraws({6, 3}));
  w.cmdStart->click();
  EXPECT_EQ(w.run.mRunning(), 1);
  EXPECT_EQ(w.lblStart->caption(), QStringLiteral("Stop Practice"));
  EXPECT_EQ(w.cmdStart->picture().cacheKey(), w.imgButton[1]->picture().cacheKey());
  EXPECT_FALSE(w.fraChoice->isVisible());
  EXPECT_FALSE(w.fraMode->isEnabled());
  EXPECT_FALSE(w.fraTimer->isEnabled());
  EXPECT_TRUE(w.fraFactor->isEnabled());
  EXPECT_TRUE(w.fraDelay->isEnabled());
  EXPECT_FALSE(w.cmdPrint->isVisible());
  EXPECT_TRUE(w.fraKey->isVisible());
  EXPECT_FALSE(w.Timer1->isEnabled());  // no clock with the timer off
  EXPECT_EQ(QApplication::focusWidget(), w.picPractice);
  EXPECT_EQ(w.run.mFirst(), 6);
  EXPECT_EQ(w.run.mSecond(), 7);
  EXPECT_EQ(w.run.mAnswer(), 42);
  EXPECT_EQ(w.run.mDigitsNeeded(), 2);
  screenshot(w, QStringLiteral("practice-6x7"));

  // The first digit takes the place of the left "?" at once; the answer waits for the second.
  const QImage before = w.picPractice->image();
  const int cellX = w.mCellX;
  typeKeys(w, QStringLiteral("4"));
  EXPECT_EQ(steps(), QStringList{QStringLiteral("ding")});
  EXPECT_EQ(w.run.mTyped(), QStringLiteral("4"));
  EXPECT_EQ(w.run.mDigitPos(), 2);
  EXPECT_EQ(w.run.mTried(), 0);
  EXPECT_GT(w.mCellX, cellX);
  EXPECT_NE(w.picPractice->image(), before);
  screenshot(w, QStringLiteral("practice-6x7-typed-4"));

  typeKeys(w, QStringLiteral("2"));
  EXPECT_EQ(steps(), (QStringList{QStringLiteral("ding"), QStringLiteral("pause 1.5")}));
  EXPECT_EQ(w.run.mTried(), 1);
  EXPECT_EQ(w.run.mWrongCount(), 0);
  EXPECT_EQ(w.lblProblem->caption(), QStringLiteral("Tried: 1"));
  EXPECT_EQ(w.lblWrong->caption(), QStringLiteral("Correct: 1"));
  EXPECT_EQ(w.run.mFirst(), 3);  // the next problem is up
  EXPECT_EQ(w.run.mTyped(), QString());
}

TEST_F(PracticeRunTest, AWrongAnswerPlaysItsSoundAndGoesOnTheList) {
  frmTable& w = open(2);
  w.chkType[0]->setChecked(true);  // addition alone
  w.chkType[2]->setChecked(false);
  ScriptedRandom script({0.0, 0.35, 0.0, 0.15});
  w.cmdStart->click();
  ASSERT_EQ(w.run.mOpIndex(), 1);
  EXPECT_EQ(w.run.mAnswer(), 5);
  typeKeys(w, QStringLiteral("7"));
  EXPECT_EQ(steps(), (QStringList{QStringLiteral("ding"), QStringLiteral("uhoh (waited)"), QStringLiteral("pause 0")}));
  EXPECT_EQ(w.run.mWrongCount(), 1);
  const WrongAnswer& e = w.run.wrongAt(1);
  EXPECT_EQ(e.first, 3);
  EXPECT_EQ(e.second, 2);
  EXPECT_EQ(operationCode(e.op), 0);
  EXPECT_EQ(e.given, 7);
  EXPECT_EQ(w.lblProblem->caption(), QStringLiteral("Tried: 1"));
  EXPECT_EQ(w.lblWrong->caption(), QStringLiteral("Correct: 0"));
}

TEST_F(PracticeRunTest, OtherKeysAreRefusedAndTheKeypadTypesDigits) {
  frmTable& w = open(1);
  const int beeps = beepCount();
  typeKeys(w, QStringLiteral("a5"));  // before Start: nothing at all
  EXPECT_EQ(beepCount(), beeps);
  EXPECT_TRUE(steps().isEmpty());

  ScriptedRandom script(multiplicationDraws({0}));
  w.cmdStart->click();
  typeKeys(w, QStringLiteral("a "));
  QTest::keyClick(w.picPractice, Qt::Key_Backspace);
  QTest::keyClick(w.picPractice, Qt::Key_Return);  // no button takes Enter during a run
  EXPECT_EQ(beepCount(), beeps + 4);
  // A digit held with Ctrl or the Super key types nothing and is refused without a beep.
  QTest::keyClick(w.picPractice, Qt::Key_5, Qt::ControlModifier);
  QTest::keyClick(w.picPractice, Qt::Key_5, Qt::MetaModifier);
  EXPECT_EQ(beepCount(), beeps + 4);
  EXPECT_TRUE(steps().isEmpty());
  EXPECT_EQ(w.run.mTyped(), QString());
  EXPECT_EQ(w.run.mTried(), 0);

  // A click on the keypad's 0 answers 0 x 1 as typing 0 would, and the focus goes back.
  w.cmdStart->setFocus();
  QTest::mouseClick(w.lblKey[0], Qt::LeftButton);
  EXPECT_EQ(steps(), (QStringList{QStringLiteral("ding"), QStringLiteral("pause 0")}));
  EXPECT_EQ(w.run.mTried(), 1);
  EXPECT_EQ(w.run.mWrongCount(), 0);
  EXPECT_EQ(QApplication::focusWidget(), w.picPractice);
}

TEST_F(PracticeRunTest, TheResultsOfARunByItsCounts) {
  struct Case {
    int right, wrong, timerMode, timeLimit;
    double seconds;   // on the clock before the run stops
    bool clockStops;  // the clock stops it, not the child
    const char* lines[4];
    int reward;  // -1 none
    const char* button;
  };
  const Case cases[] = {
      {4, 0, 0, 4, 0, false, {"Problems Tried: 4", "Problems Correct: 4 (100%)", "Timer Off", ""}, -1, "&OK"},
      {7, 1, 0, 4, 0, false, {"Problems Tried: 8", "Problems Correct: 7 (88%)", "Timer Off", ""}, 1, "&Review"},
      {4,
       0,
       2,
       1,
       30,
       true,
       {"Problems Tried: 4", "Problems Correct: 4 (100%)", "Elapsed Time: 0:30", "Time Per Problem: 7.50 sec"},
       -1,
       "&OK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[1]);
    frmTable& w = open(1, c.timerMode, c.timeLimit);
    ScriptedRandom script(multiplicationDraws({5}));
    w.cmdStart->click();
    answer(w, c.right, c.wrong);
    pacing().advance(c.seconds);
    if (!c.clockStops) w.cmdStart->click();
    ASSERT_EQ(w.run.mRunning(), 0);
    ASSERT_TRUE(w.fraResults->isVisible());
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(w.lblResults[i]->caption(), QLatin1String(c.lines[i])) << i;
    EXPECT_EQ(w.cmdResults->text(), QLatin1String(c.button));
    EXPECT_EQ(w.run.mReviewPending(), c.wrong > 0 ? 1 : 0);
    if (c.reward < 0) {
      EXPECT_TRUE(w.imgResults->picture().isNull());
      EXPECT_EQ(w.fraResults->height(), 137);  // 0.45 of 4575 twips
    } else {
      EXPECT_EQ(w.imgResults->picture().cacheKey(),
                w.imgReward[static_cast<std::size_t>(c.reward)]->picture().cacheKey());
      EXPECT_EQ(w.fraResults->height(), 305);
    }
    EXPECT_FALSE(w.Timer1->isEnabled());
    EXPECT_FALSE(w.fraKey->isVisible());
    EXPECT_FALSE(w.fraPractice->isEnabled());
    EXPECT_FALSE(w.fraFactor->isEnabled());
    EXPECT_FALSE(w.fraDelay->isEnabled());
    EXPECT_EQ(w.roles->defaultButton(), w.cmdResults);
    EXPECT_EQ(steps().last(), QStringLiteral("tada"));
    if (c.reward == 1 && c.wrong == 1) screenshot(w, QStringLiteral("practice-results-88"));
  }
}

TEST_F(PracticeRunTest, StartThenStopWithNoAnswerIsIdleAtOnce) {
  frmTable& w = open(3, 2, 4);
  const QStringList idle = idleView(w);
  w.cmdStart->click();
  EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("2:00"));
  EXPECT_TRUE(w.Timer1->isEnabled());
  pacing().advance(3);
  EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("1:57"));
  w.cmdStart->click();
  EXPECT_FALSE(w.fraResults->isVisible());
  EXPECT_EQ(idleView(w), idle);                               // the clock shows the whole count-down again
  EXPECT_EQ(steps(), (QStringList{"tick", "tick", "tick"}));  // no sound
}

TEST_F(PracticeRunTest, TheReviewStepsThroughTheWrongAnswersInOrder) {
  frmTable& w = open(8);
  ScriptedRandom script(multiplicationDraws({7, 2, 9, 4}));
  w.cmdStart->click();
  typeKeys(w, QStringLiteral("54"));  // 7 x 8 answered 54
  typeKeys(w, QStringLiteral("16"));  // 2 x 8, right
  typeKeys(w, QStringLiteral("70"));  // 9 x 8 answered 70
  typeKeys(w, QStringLiteral("30"));  // 4 x 8 answered 30
  w.cmdStart->click();
  EXPECT_EQ(w.lblResults[1]->caption(), QStringLiteral("Problems Correct: 1 (25%)"));
  w.cmdResults->click();
  EXPECT_FALSE(w.fraResults->isVisible());
  EXPECT_TRUE(w.fraReview->isVisible());
  EXPECT_EQ(w.lblProblem->caption(), QStringLiteral("Your Answer:"));
  EXPECT_EQ(w.lblWrong->caption(), QStringLiteral("Correct:"));
  EXPECT_TRUE(w.lblProblem->font().underline());
  EXPECT_TRUE(w.lblWrong->font().underline());
  EXPECT_EQ(w.roles->defaultButton(), w.cmdRevNext);
  EXPECT_EQ(w.roles->cancelButton(), w.cmdRevStop);
  EXPECT_EQ(QApplication::focusWidget(), w.cmdRevNext);
  EXPECT_EQ(w.cmdRevNext->x(), 10);  // 146.25 twips
  EXPECT_EQ(w.cmdRevStop->x(), 94);  // 1413.75 twips

  // Entry 1: 7 x 8, the child's 54 in red on the left, the correct 56 in black on the right.
  EXPECT_EQ(w.picPractice->image(), reviewDrawing(w, 7, 8, u"54", u"56"));
  const QImage shown = w.picPractice->image();
  EXPECT_TRUE(hasColour(shown, QRect(0, 0, shown.width() / 2, shown.height()), Qt::red));
  EXPECT_FALSE(hasColour(shown, QRect(shown.width() / 2, 0, shown.width() / 2, shown.height()), Qt::red));
  screenshot(w, QStringLiteral("practice-review-7x8"));

  w.cmdRevNext->click();
  EXPECT_EQ(w.run.mFirst(), 9);
  EXPECT_TRUE(w.cmdRevNext->isVisible());
  w.cmdRevNext->click();  // the last entry: only Stop, in the middle
  EXPECT_EQ(w.run.mFirst(), 4);
  EXPECT_EQ(w.run.mSecond(), 8);
  EXPECT_FALSE(w.cmdRevNext->isVisible());
  EXPECT_EQ(w.cmdRevStop->x(), 52);                      // 780 twips
  EXPECT_EQ(QApplication::focusWidget(), w.cmdRevStop);  // so Enter ends the review too
  QTest::keyClick(&w, Qt::Key_Return);
  EXPECT_FALSE(w.fraReview->isVisible());
  EXPECT_FALSE(w.lblProblem->font().underline());
}

TEST_F(PracticeRunTest, OneWrongAnswerOfADivisionShowsOnlyStop) {
  frmTable& w = open(4);
  w.chkType[3]->setChecked(true);  // division alone
  w.chkType[2]->setChecked(false);
  ScriptedRandom script(multiplicationDraws({6}));
  w.cmdStart->click();
  ASSERT_EQ(w.run.mFirst(), 24);
  typeKeys(w, QStringLiteral("5"));
  w.cmdStart->click();
  w.cmdResults->click();
  EXPECT_FALSE(w.cmdRevNext->isVisible());
  EXPECT_EQ(w.cmdRevStop->x(), 52);
  EXPECT_EQ(correctAnswerText(w.run.wrongAt(1)), QStringLiteral("6"));
  screenshot(w, QStringLiteral("practice-review-24-4"));
  w.cmdRevStop->click();
  EXPECT_TRUE(w.fraChoice->isVisible());
}

TEST_F(PracticeRunTest, TheIdleViewAfterStopIsTheIdleViewAfterOk) {
  frmTable& w = open(1, 1);
  ScriptedRandom script(multiplicationDraws({5}));
  w.cmdStart->click();
  answer(w, 3, 0);
  pacing().advance(12);
  w.cmdStart->click();
  w.cmdResults->click();  // OK
  const QStringList afterOk = idleView(w);
  EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("0:00"));

  w.cmdStart->click();
  answer(w, 0, 1);
  pacing().advance(7);
  w.cmdStart->click();
  w.cmdResults->click();  // Review
  w.cmdRevStop->click();
  EXPECT_EQ(idleView(w), afterOk);
  EXPECT_TRUE(w.fraMode->isEnabled());
  EXPECT_TRUE(w.optMode[0]->isEnabled());
}

TEST_F(PracticeRunTest, OneHundredAndTwentyWrongAnswersReviewTheFirstHundred) {
  frmTable& w = open(1);
  // d x 1 with d = 0, 1, ..., 9, 0, 1, ...: each answered d + 1, so every entry differs from the
  // one before and the 100th (9 x 1, answered 0) can be told from the 99th.
  std::vector<double> draws;
  for (int i = 0; i < 121; ++i) draws.insert(draws.end(), {0.0, (i % 10 + 0.5) / 10.0});
  ScriptedRandom script(draws);
  w.cmdStart->click();
  for (int i = 0; i < 120; ++i) typeKeys(w, QString::number((i % 10 + 1) % 10));
  w.cmdStart->click();
  EXPECT_EQ(w.run.mWrongCount(), 120);
  EXPECT_EQ(w.lblResults[1]->caption(), QStringLiteral("Problems Correct: 0 (0%)"));
  w.cmdResults->click();
  int shown = 1;
  while (w.cmdRevNext->isVisible()) {
    w.cmdRevNext->click();
    ++shown;
  }
  EXPECT_EQ(shown, 100);
  EXPECT_EQ(w.run.mReviewPos(), 100);
  EXPECT_EQ(AccessibleControl::announced(w.picPractice),
            QStringLiteral("100 of 100: 9 times 1. Your Answer: 0. Correct: 9"));
  EXPECT_EQ(w.picPractice->image(), reviewDrawing(w, 9, 1, u"0", u"9"));
  w.cmdRevNext->click();  // a Next beyond the last entry (its button hidden) ends the review as Stop does
  EXPECT_FALSE(w.fraReview->isVisible());
  EXPECT_EQ(w.lblStart->caption(), QStringLiteral("Start Practice"));
}

TEST_F(PracticeRunTest, TheClockCountsDownOrUpToItsLimit) {
  {
    frmTable& w = open(1, 2, 1);
    ScriptedRandom script(multiplicationDraws({5}));
    w.cmdStart->click();
    EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("0:30"));
    pacing().advance(1);
    EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("0:29"));
    answer(w, 1, 0);
    pacing().advance(28);
    EXPECT_EQ(w.run.mRunning(), 1);
    EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("0:01"));
    pacing().advance(1);
    EXPECT_EQ(w.run.mRunning(), 0);
    EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("0:00"));
    EXPECT_EQ(w.lblResults[2]->caption(), QStringLiteral("Elapsed Time: 0:30"));
    pacing().advance(5);
    EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("0:00"));  // stopped
  }
  {
    // A whole count-up of thirty minutes, answered now and then, stops by itself at 30:00.
    frmTable& w = open(1, 1);
    ScriptedRandom script(multiplicationDraws({5}));
    w.cmdStart->click();
    for (int minute = 0; minute < 29; ++minute) {
      pacing().advance(60);
      answer(w, 1, minute % 5 == 0);
    }
    EXPECT_EQ(w.run.mRunning(), 1);
    pacing().advance(60);
    EXPECT_EQ(w.run.mRunning(), 0);
    EXPECT_EQ(w.run.mClock(), 1800);
    EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("30:00"));
    EXPECT_EQ(w.lblResults[0]->caption(), QStringLiteral("Problems Tried: 35"));
    EXPECT_EQ(w.lblResults[2]->caption(), QStringLiteral("Elapsed Time: 30:00"));
    EXPECT_EQ(pacing().stepsOf(Kind::Tick).size(), 1800u);
  }
}

TEST_F(PracticeRunTest, TheTimerOptionsAndTheSpinButton) {
  frmTable& w = open(1, 1, 4);
  w.optTimer[0]->click();
  EXPECT_EQ(gTimerMode, 0);
  EXPECT_FALSE(w.lblTimer->isVisible());
  EXPECT_FALSE(w.spnTimer->isVisible());
  w.optTimer[1]->click();
  EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("0:00"));
  EXPECT_TRUE(w.lblTimer->isVisible());
  EXPECT_FALSE(w.spnTimer->isVisible());
  w.optTimer[2]->click();  // count-down after count-up shows its whole length
  EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("2:00"));
  EXPECT_TRUE(w.spnTimer->isVisible());
  EXPECT_EQ(gTimerMode, 2);

  emit w.spnTimer->spinUp();
  EXPECT_EQ(gTimeLimit, 5);
  EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("2:30"));
  gTimeLimit = 60;
  emit w.spnTimer->spinUp();
  EXPECT_EQ(gTimeLimit, 60);
  emit w.spnTimer->spinDown();
  EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("29:30"));
  gTimeLimit = 1;
  emit w.spnTimer->spinDown();  // at a limit a press does nothing at all
  EXPECT_EQ(gTimeLimit, 1);
  EXPECT_EQ(w.run.mClock(), 30 * 59);
  EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("29:30"));
  // The arrows are the spin button's own: a click on the upper one.
  QTest::mouseClick(w.spnTimer, Qt::LeftButton, {}, QPoint(w.spnTimer->width() / 2, 3));
  EXPECT_EQ(gTimeLimit, 2);
  EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("1:00"));
}

TEST_F(PracticeRunTest, TheDelayBarSetsThePauseAndGivesTheFocusBack) {
  frmTable& w = open(1, 0, 4, 1000);
  w.hsbDelay->setFocus();
  w.hsbDelay->setValue(2000);
  EXPECT_EQ(gDelay, 2000);
  EXPECT_EQ(w.lblDelay->caption(), QStringLiteral("2.00 sec"));
  EXPECT_EQ(QApplication::focusWidget(), w.picPractice);
  w.hsbDelay->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w.lblDelay->caption(), QStringLiteral("2.05 sec"));
  ScriptedRandom script(multiplicationDraws({5}));
  w.cmdStart->click();
  answer(w, 0, 1);
  EXPECT_EQ(steps(), (QStringList{"ding", "uhoh (waited)", "pause 2.05"}));
  w.hsbDelay->setValue(5000);  // still usable during a run: the next pause is longer
  answer(w, 1, 0);
  EXPECT_EQ(steps(), (QStringList{"ding", "pause 5"}));
}

TEST_F(PracticeRunTest, KeysPressedFastAreTakenInTheirOrder) {
  frmTable& w = open(7);
  ScriptedRandom script(multiplicationDraws({6, 3}));
  w.cmdStart->click();
  // A click on the keypad's 2 is waiting when 4 is typed: the pending events served before the
  // 4 is taken bring it in early, and it must still come second.
  QMetaObject::invokeMethod(
      &w, [&] { emit w.lblKey[2]->clicked(); }, Qt::QueuedConnection);
  typeKeys(w, QStringLiteral("4"));
  QCoreApplication::processEvents();
  EXPECT_EQ(w.run.mTried(), 1);
  EXPECT_EQ(w.run.mWrongCount(), 0);  // 42, not 24
  EXPECT_EQ(w.run.mFirst(), 3);
  EXPECT_EQ(steps(), (QStringList{"ding", "ding", "pause 0"}));
}

TEST_F(PracticeRunTest, KeysAStopAndAStartQueuedTogetherAreEachTakenInTheRunTheyWereTypedIn) {
  frmTable& w = open(1, 0, 4, 2000);
  ScriptedRandom script(multiplicationDraws({5}));  // 5 x 1 every time
  w.cmdStart->click();
  // During the pause after the first answer the child types two more, presses Esc (Stop),
  // Enter (OK on the results), Enter (Start) and two answers of the next run.
  QString resultsOfTheFirstRun;
  pacing().onStep = [&](const RecordingPacing::Step& s) {
    if (s.kind == Kind::Pause && w.run.mTried() == 1 && resultsOfTheFirstRun.isEmpty() && !w.fraResults->isVisible()) {
      queueText(w, QStringLiteral("55"));
      queueKey(w, Qt::Key_Escape);
      queueKey(w, Qt::Key_Return);
      queueKey(w, Qt::Key_Return);
      queueText(w, QStringLiteral("56"));
    }
    if (s.kind == Kind::Sound && s.sound == tada) resultsOfTheFirstRun = w.lblResults[0]->caption();
  };
  typeKeys(w, QStringLiteral("5"));
  EXPECT_EQ(w.run.mTried(), 1);  // nothing queued is taken during the pause
  deliverQueued();
  pacing().onStep = nullptr;
  EXPECT_EQ(resultsOfTheFirstRun, QStringLiteral("Problems Tried: 3"));
  EXPECT_EQ(w.run.phase(), Phase::Running);
  EXPECT_EQ(w.run.mTried(), 2);
  EXPECT_EQ(w.run.mWrongCount(), 1);
  EXPECT_EQ(w.run.wrongAt(1).given, 6);
}

TEST_F(PracticeRunTest, AStopOrATickThatComesWhileAKeyIsTakenWaitsUntilItIsJudged) {
  {
    // A click on Stop arrives while a key is being taken: the key is judged first, then the
    // run stops with it counted.
    frmTable& w = open(1);
    ScriptedRandom script(multiplicationDraws({5}));
    w.cmdStart->click();
    answer(w, 2, 0);
    steps();
    QMetaObject::invokeMethod(w.cmdStart, &ThreeDButton::click, Qt::QueuedConnection);
    typeKeys(w, QStringLiteral("6"));
    EXPECT_EQ(w.run.mRunning(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.run.mRunning(), 0);
    EXPECT_EQ(w.run.mTried(), 3);
    EXPECT_EQ(w.run.mWrongCount(), 1);
    EXPECT_EQ(w.lblResults[0]->caption(), QStringLiteral("Problems Tried: 3"));
    EXPECT_EQ(steps(), (QStringList{"ding", "uhoh (waited)", "pause 0", "tada"}));
  }
  {
    // The count-down's last tick falls due just as a key is taken: the answer counts, then the
    // tick ends the run.
    frmTable& w = open(1, 2, 1);
    ScriptedRandom script(multiplicationDraws({5}));
    w.cmdStart->click();
    answer(w, 1, 0);
    pacing().advance(29);
    QMetaObject::invokeMethod(
        &w, [&] { pacing().advance(1); }, Qt::QueuedConnection);
    typeKeys(w, QStringLiteral("5"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.run.mRunning(), 0);
    EXPECT_EQ(w.run.mTried(), 2);
    EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("0:00"));
    EXPECT_EQ(w.lblResults[3]->caption(), QStringLiteral("Time Per Problem: 15.00 sec"));
  }
  {
    // Stop clicked during the pause after an answer is handled after it, against a run whose
    // counts are complete; the ticks due during a 3-second pause come as one.
    frmTable& w = open(1, 1, 4, 3000);
    ScriptedRandom script(multiplicationDraws({5}));
    w.cmdStart->click();
    pacing().advance(10);
    pacing().onStep = [&](const RecordingPacing::Step& s) {
      if (s.kind == Kind::Pause) QMetaObject::invokeMethod(w.cmdStart, &ThreeDButton::click, Qt::QueuedConnection);
    };
    answer(w, 0, 1);
    pacing().onStep = nullptr;
    EXPECT_EQ(w.run.mRunning(), 1);  // nothing is handled during the pause
    EXPECT_EQ(w.run.mClock(), 10);
    pacing().advance(0);
    EXPECT_EQ(w.run.mClock(), 11);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.run.mRunning(), 0);
    EXPECT_EQ(w.lblResults[0]->caption(), QStringLiteral("Problems Tried: 1"));
    EXPECT_EQ(w.lblResults[1]->caption(), QStringLiteral("Problems Correct: 0 (0%)"));
    EXPECT_EQ(w.lblResults[2]->caption(), QStringLiteral("Elapsed Time: 0:11"));
    EXPECT_EQ(w.run.wrongAt(1).given, 6);
  }
}

TEST_F(PracticeRunTest, ATickHeldUntilAfterTheStopLeavesTheResultsAsTheRunLeftThem) {
  // A click on Stop and then the count-down's last tick both come while a key is taken: the
  // key is judged, Stop shows the results, and the tick, owed to a run that is over, neither
  // moves the clock nor starts another run.
  frmTable& w = open(1, 2, 1);
  ScriptedRandom script(multiplicationDraws({5}));
  w.cmdStart->click();
  answer(w, 1, 0);
  pacing().advance(29);
  QMetaObject::invokeMethod(w.cmdStart, &ThreeDButton::click, Qt::QueuedConnection);
  QMetaObject::invokeMethod(
      &w, [&] { pacing().advance(1); }, Qt::QueuedConnection);
  typeKeys(w, QStringLiteral("5"));
  QCoreApplication::processEvents();
  EXPECT_EQ(w.run.phase(), Phase::Results);
  EXPECT_TRUE(w.fraResults->isVisible());
  EXPECT_FALSE(w.fraKey->isVisible());
  EXPECT_EQ(w.run.mClock(), 1);
  EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("0:01"));
  EXPECT_EQ(w.lblResults[2]->caption(), QStringLiteral("Elapsed Time: 0:29"));
  EXPECT_EQ(w.roles->defaultButton(), w.cmdResults);
}

// The program's own pause, on the real clock: while it lasts the window repaints, and what the
// child types or clicks waits for its end and comes in the order it came.
TEST_F(PracticeRunTest, ARealPauseServesTheDesktopAndLeavesTheChildsInputForAfterwards) {
  frmTable& w = open(1, 0, 4, 300);
  ScopedPacing real(desktopPacing());
  ScriptedRandom script(multiplicationDraws({5}));
  w.cmdStart->click();

  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  w.lblDelay->installEventFilter(&counter);
  int paintsDuringThePause = 0, triedDuringThePause = -1;
  QTimer::singleShot(100, [&] {  // in the middle of the pause
    queueText(w, QStringLiteral("6"));
    queueClick(*w.cmdStart);  // Stop
    counter.paints = 0;
    w.lblDelay->update();
  });
  QTimer::singleShot(200, [&] {
    paintsDuringThePause = counter.paints;
    triedDuringThePause = w.run.mTried();
  });
  const auto t0 = std::chrono::steady_clock::now();
  typeKeys(w, QStringLiteral("5"));
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_GE(took, 0.3);
  EXPECT_LT(took, 1.0);
  EXPECT_GE(paintsDuringThePause, 1);  // the window repainted during the pause
  EXPECT_EQ(triedDuringThePause, 1);   // nothing else was taken meanwhile
  EXPECT_EQ(w.run.mRunning(), 1);
  // Afterwards, in the order they came: the 6 (a wrong answer, with its own pause), then Stop.
  deliverQueued();
  EXPECT_EQ(w.run.phase(), Phase::Results);
  EXPECT_EQ(w.lblResults[0]->caption(), QStringLiteral("Problems Tried: 2"));
  EXPECT_EQ(w.lblResults[1]->caption(), QStringLiteral("Problems Correct: 1 (50%)"));
}
