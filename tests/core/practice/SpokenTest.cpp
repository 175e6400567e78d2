#include <gtest/gtest.h>

#include <array>

#include "core/practice/Spoken.h"

using namespace quillbee;

TEST(SpokenTest, ProblemsAreSaidInWordsAsTheyAreTypedAndReviewed) {
  const struct {
    QString said, expected;
  } cases[] = {
      {spokenProblem(3, 7, 8), "7 times 8"},
      {spokenProblem(1, 0, 4), "0 plus 4"},
      {spokenProblem(2, 12, 3), "12 minus 3"},
      {spokenProblem(4, 63, 7), "63 divided by 7"},
      {spokenProblem(0, 7, 8), ""},  // no operation, nothing to say
      {spokenNewProblem(3, 3, 7, 8), "Problem 3: 7 times 8"},
      {spokenTyped(3, 7, 8, QStringLiteral("5")), "7 times 8 equals 5"},
      {spokenTyped(3, 7, 8, QStringLiteral("54")), "7 times 8 equals 54"},
      {spokenReviewEntry(1, 2, WrongAnswer{7, 8, 54, Operation::Multiplication}),
       "1 of 2: 7 times 8. Your Answer: 54. Correct: 56"},
      {spokenReviewEntry(2, 2, WrongAnswer{24, 4, 5, Operation::Division}),
       "2 of 2: 24 divided by 4. Your Answer: 5. Correct: 6"},
      {spokenFact(4, 3), "4 times 3 equals 12, 3 rows of 4"},
      {spokenFact(9, 1), "9 times 1 equals 9, 1 row of 9"},
      {spokenFact(0, 5), "0 times 5 equals 0, 5 rows of 0"},
      {spokenFact(6, 0), "6 times 0 equals 0, 0 rows of 6"},
      // A whole answer says what its sound says, in one word.
      {spokenJudged(3, 7, 8, QStringLiteral("56"), true), "7 times 8 equals 56, right"},
      {spokenJudged(3, 7, 8, QStringLiteral("54"), false), "7 times 8 equals 54, wrong"},
      // The study table's facts, as the table writes them.
      {spokenStudyFact(3, 3, 4), "3 times 4 equals 12"},
      {spokenStudyFact(3, 9, 9), "9 times 9 equals 81"},
      {spokenStudyFact(1, 2, 9), "2 plus 9 equals 11"},
      {spokenStudyFact(2, 3, 9), "12 minus 9 equals 3"},
      {spokenStudyFact(4, 4, 3), "12 divided by 3 equals 4"},
      {spokenStudyFact(5, 4, 3), ""},
      // The practice picture all at once, as a screen reader comes back to it during a run.
      {spokenRunState(3, 3, 2, 7, QString(), 2, 1, spokenClock(2, 42)),
       "Problem 3: 2 times 7. Tried 2, correct 1. 0:42 left."},
      {spokenRunState(3, 3, 2, 7, QStringLiteral("1"), 2, 1, spokenClock(0, 42)),
       "Problem 3: 2 times 7 equals 1. Tried 2, correct 1."},
      {spokenRunState(1, 3, 9, 7, QString(), 0, 0, spokenClock(1, 605)),
       "Problem 1: 9 times 7. Tried 0, correct 0. Time 10:05."},
      {spokenClock(0, 42), ""},
      {spokenPracticeStopped(), "Practice stopped"},
      {spokenTimeUp(), "Time is up"},
      {spokenEnterPresses(QStringLiteral("&Review")), "Enter: Review"},
      {spokenPause(QStringLiteral("1.05 sec")), "Pause 1.05 sec"},
      {spokenInTurn({QStringLiteral("Problem 4: 3 times 7"), QString(), QStringLiteral("3 times 7 equals 2")}),
       "Problem 4: 3 times 7. 3 times 7 equals 2"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.said, c.expected);
}

TEST(SpokenTest, TheResultsAreSaidLineByLineWithTheRewardAndWithoutEmptyLines) {
  const std::array<QString, 4> timed{"Problems Tried: 5", "Problems Correct: 4 (80%)", "Elapsed Time: 0:40",
                                     "Time Per Problem: 8.00 sec"};
  EXPECT_EQ(spokenResults(timed, QStringLiteral("Second place ribbon")),
            QStringLiteral("Results. Problems Tried: 5. Problems Correct: 4 (80%). Elapsed Time: 0:40. "
                           "Time Per Problem: 8.00 sec. Second place ribbon"));
  const std::array<QString, 4> untimed{"Problems Tried: 2", "Problems Correct: 1 (50%)", "Timer Off", ""};
  EXPECT_EQ(spokenResults(untimed, QString()),
            QStringLiteral("Results. Problems Tried: 2. Problems Correct: 1 (50%). Timer Off"));
}
