#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <random>

#include "support/Windows.h"
#include "ui/accessibility/AccessibleControl.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/ThreeDButton.h"

using namespace quillbee;
using namespace quillbee::test;

namespace {

// What the child has answered, counted beside the program from the problems it put up.
struct Shadow {
  int tried = 0, wrong = 0;
  QString typed;  // the digits typed for the problem on display
  struct Entry {
    int first, second, given, correct;
  };
  std::vector<Entry> list;  // the first hundred wrong answers
};

// What the practice picture said last, as a screen reader hears it.
QString heard(frmTable& w) { return AccessibleControl::announced(w.picPractice); }

// The problem on display as a screen reader hears it ("Problem 3: 7 times 8", then "7 times 8
// equals 5" as digits come), and its answer worked out here, not taken from the program.
struct ShownProblem {
  int first = 0, second = 0, answer = 0, digits = 1;
};
ShownProblem shownProblem(frmTable& w) {
  const QString problem = heard(w).section(QStringLiteral(" equals "), 0, 0).section(QStringLiteral(": "), -1);
  const QStringList parts = problem.split(u' ', Qt::SkipEmptyParts);
  EXPECT_EQ(parts.size(), 3) << heard(w).toStdString();
  if (parts.size() != 3) return {};
  EXPECT_EQ(parts[1], QStringLiteral("times"));  // multiplication alone is practised
  ShownProblem p{parts[0].toInt(), parts[2].toInt()};
  p.answer = p.first * p.second;
  p.digits = p.answer > 9 ? 2 : 1;
  return p;
}

}  // namespace

// Ten thousand random keys (digits, letters, Enter, Esc, keypad clicks) into practice runs with
// no pause: the counts on the screen, the results and the review always agree with what was
// answered, and the review never goes past the wrong answers it has.
TEST(PracticeStressTest, TenThousandRandomKeysKeepTheCountsTheResultsAndTheReviewTrue) {
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,-1\r\n1,4,0\r\n");
  frmTable& w = windows.main();
  QApplication::setActiveWindow(&w);
  std::mt19937 random(20261222);
  Shadow shadow;
  int runs = 0, reviews = 0, judged = 0;

  for (int i = 0; i < 10000; ++i) {
    const int roll = static_cast<int>(random() % 100);
    const bool running = w.run.mRunning() == 1;
    if (roll < 70) {
      const int digit = static_cast<int>(random() % 10);
      if (running) {
        // Judged when this digit completes the answer.
        const ShownProblem p = shownProblem(w);
        shadow.typed += QString::number(digit);
        if (shadow.typed.size() == p.digits) {
          ++shadow.tried;
          ++judged;
          const int given = shadow.typed.toInt();
          if (given != p.answer) {
            ++shadow.wrong;
            if (shadow.list.size() < 100) shadow.list.push_back({p.first, p.second, given, p.answer});
          }
          shadow.typed.clear();
        }
      }
      if (roll < 10)
        QTest::mouseClick(w.lblKey[static_cast<std::size_t>(digit)], Qt::LeftButton);
      else
        QTest::keyClick(w.picPractice, static_cast<char>('0' + digit));
    } else if (roll < 85) {
      QTest::keyClick(w.picPractice, static_cast<char>('a' + random() % 26));
    } else if (roll < 95) {
      if (!running && !w.fraResults->isVisible() && !w.fraReview->isVisible()) {
        shadow = {};  // Enter in the idle view starts a run
        ++runs;
      }
      if (w.fraResults->isVisible() && w.run.mReviewPending() == 1) ++reviews;
      QTest::keyClick(&w, Qt::Key_Return);
    } else {
      QTest::keyClick(&w, Qt::Key_Escape);
    }

    // What the window shows agrees with what was answered.
    SCOPED_TRACE(i);
    ASSERT_EQ(w.run.mTried(), shadow.tried);
    ASSERT_EQ(w.run.mWrongCount(), shadow.wrong);
    if (w.run.mRunning() == 1 && shadow.tried > 0) {
      ASSERT_EQ(w.lblProblem->caption(), QStringLiteral("Tried: %1").arg(shadow.tried));
      ASSERT_EQ(w.lblWrong->caption(), QStringLiteral("Correct: %1").arg(shadow.tried - shadow.wrong));
    }
    if (w.fraResults->isVisible()) {
      ASSERT_EQ(w.lblResults[0]->caption(), QStringLiteral("Problems Tried: %1").arg(shadow.tried));
      ASSERT_TRUE(w.lblResults[1]->caption().startsWith(
          QStringLiteral("Problems Correct: %1 (").arg(shadow.tried - shadow.wrong)));
      ASSERT_EQ(w.cmdResults->text(), shadow.wrong > 0 ? QStringLiteral("&Review") : QStringLiteral("&OK"));
    }
    if (w.fraReview->isVisible()) {
      ASSERT_GE(w.run.mReviewPos(), 1);
      ASSERT_LE(w.run.mReviewPos(), static_cast<int>(shadow.list.size()));
      const Shadow::Entry& expected = shadow.list[static_cast<std::size_t>(w.run.mReviewPos() - 1)];
      ASSERT_EQ(heard(w), QStringLiteral("%1 of %2: %3 times %4. Your Answer: %5. Correct: %6")
                              .arg(w.run.mReviewPos())
                              .arg(shadow.list.size())
                              .arg(expected.first)
                              .arg(expected.second)
                              .arg(expected.given)
                              .arg(expected.correct));
      ASSERT_EQ(w.cmdRevNext->isVisible(), w.run.mReviewPos() < static_cast<int>(shadow.list.size()));
    }
  }
  // The keys reached every part of a run.
  EXPECT_GT(runs, 20);
  EXPECT_GT(reviews, 5);
  EXPECT_GT(judged, 500);
}
