#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "core/base/Centring.h"
#include "core/base/Random.h"
#include "core/practice/Clock.h"
#include "core/practice/PracticeRun.h"
#include "core/practice/Results.h"
#include "support/ScriptedRandom.h"

using namespace quillbee;

namespace {

// Ticks a single operation, so the count of ticked operations passed to chooseProblem beside it
// must be 1.
constexpr std::array<bool, 4> kOnly(Operation op) {
  std::array<bool, 4> t{};
  t[static_cast<std::size_t>(operationCode(op))] = true;
  return t;
}

}  // namespace

TEST(ProblemTest, EachOperationIsBuiltAroundTheFactorWithNoNegativeOrFractionalAnswer) {
  struct Case {
    Operation op;
    int factor;
    int first[10], answer[10];  // for d = 0..9
  };
  const Case cases[] = {
      {Operation::Multiplication, 7, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 7, 14, 21, 28, 35, 42, 49, 56, 63}},
      {Operation::Subtraction, 9, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {Operation::Division, 3, {0, 3, 6, 9, 12, 15, 18, 21, 24, 27}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {Operation::Addition, 5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
  };
  for (const Case& c : cases) {
    for (int d = 0; d < 10; ++d) {
      // The half puts the draw in the middle of the digit's tenth, away from rounding at its
      // edges: d = 3 draws 0.35, and ten times that is cut to 3.
      ScriptedRandom script({0.0, (d + 0.5) / 10});  // the operation's draw, then the digit's
      const Problem p = chooseProblem(c.factor, kOnly(c.op), 1);
      SCOPED_TRACE(testing::Message() << operationNumber(c.op) << " d=" << d);
      EXPECT_EQ(p.op, c.op);
      EXPECT_EQ(p.first, c.first[d]);
      EXPECT_EQ(p.second, c.factor);
      EXPECT_EQ(p.answer, c.answer[d]);
      EXPECT_EQ(operationResult(p.op, p.first, p.second), p.answer);
      EXPECT_EQ(script.drawsTaken(), 2u);  // no factor drawn for a fixed factor
    }
  }
  // The digits to type: 9 and 0 one, 10 two.
  EXPECT_EQ(digitsOf(9), 1);
  EXPECT_EQ(digitsOf(0), 1);
  EXPECT_EQ(digitsOf(10), 2);
  EXPECT_EQ(digitsOf(81), 2);
}

TEST(ProblemTest, ADrawnFactorComesFirstAndAvoidsZeroOnlyWhileDivisionIsTicked) {
  // Random without division: factor, operation, digit, in that order; 0..9.
  {
    // 0.05 gives factor 0, 0.0 picks the only ticked operation and 0.35 gives digit 3. Another
    // order of draws would change both numbers.
    ScriptedRandom script({0.05, 0.0, 0.35});
    const Problem p = chooseProblem(-1, kOnly(Operation::Multiplication), 1);
    EXPECT_EQ(p.second, 0);  // 3 x 0 can come
    EXPECT_EQ(p.first, 3);
    EXPECT_EQ(script.drawsTaken(), 3u);
  }
  {
    ScriptedRandom script({0.999, 0.0, 0.0});
    EXPECT_EQ(chooseProblem(-1, kOnly(Operation::Multiplication), 1).second, 9);
  }
  // With division ticked the factor is 1..9, whatever this problem's operation is.
  std::array<bool, 4> both{};
  both[2] = both[3] = true;
  // The draw is spread over nine values and moved up by one: 0.5 x 9 = 4.5 is cut to 4 and gives
  // factor 5, while 0.0 gives 1, so no division by zero can come.
  for (const auto& [r, factor] : {std::pair{0.0, 1}, std::pair{0.5, 5}, std::pair{0.999, 9}}) {
    ScriptedRandom script({r, 0.1, 0.25});  // k = 1: multiplication
    const Problem p = chooseProblem(-1, both, 2);
    EXPECT_EQ(p.op, Operation::Multiplication);
    EXPECT_EQ(p.second, factor);
  }
}

TEST(ProblemTest, TheKthTickedOperationIsChosen) {
  std::array<bool, 4> addAndDivide{};
  addAndDivide[0] = addAndDivide[3] = true;
  // The draw times the number of ticked operations picks among the ticked ones, not among all
  // four: 0.49 x 2 is cut to 0, the first, and 0.5 x 2 = 1 is the second, Division, though its
  // index is 3.
  for (const auto& [r, op] : {std::pair{0.0, Operation::Addition}, std::pair{0.49, Operation::Addition},
                              std::pair{0.5, Operation::Division}, std::pair{0.99, Operation::Division}}) {
    ScriptedRandom script({r, 0.45});
    EXPECT_EQ(chooseProblem(6, addAndDivide, 2).op, op) << r;
  }
  // Over many problems each of two ticked operations comes about half the time.
  Randomize();
  int additions = 0;
  for (int i = 0; i < 4000; ++i) additions += chooseProblem(6, addAndDivide, 2).op == Operation::Addition;
  // With 4000 even choices the standard deviation is about 32, so a margin of 200 is more than six
  // of them and chance alone will hardly ever fail this.
  EXPECT_NEAR(additions, 2000, 200);
}

TEST(PracticeRunTest, AnswersAreCountedAndWrongOnesListedUpToTheListsRoom) {
  PracticeRun run;
  // An earlier run leaves an entry behind.
  run.start(0, 4);
  run.setProblem({1, 1, 1, Operation::Multiplication});
  run.typeDigit(u'9');
  run.judge();
  run.stop();
  run.toIdle();

  run.start(0, 4);
  EXPECT_EQ(run.mTried(), 0);
  EXPECT_EQ(run.mWrongCount(), 0);
  for (int i = 0; i < 120; ++i) {
    ScriptedRandom script({0.0, (i % 10 + 0.5) / 10});
    run.setProblem(chooseProblem(8, kOnly(Operation::Multiplication), 1));
    const QString typed = QString::number(run.mAnswer() + 1).rightJustified(run.mDigitsNeeded(), u'0');
    for (QChar digit : typed) run.typeDigit(digit);
    EXPECT_FALSE(run.judge());
    // The counts never go down within a run, nor does the list outgrow its room.
    EXPECT_EQ(run.mTried(), i + 1);
    EXPECT_EQ(run.mWrongCount(), i + 1);
    EXPECT_EQ(run.reviewCount(), std::min(i + 1, kWrongListRoom));
  }
  run.setProblem({1, 8, 8, Operation::Multiplication});
  run.typeDigit(u'8');
  EXPECT_TRUE(run.judge());
  EXPECT_EQ(run.mTried(), 121);
  EXPECT_EQ(run.mWrongCount(), 120);
  EXPECT_EQ(run.reviewCount(), 100);
  for (int k = 1; k <= 100; ++k) {
    const WrongAnswer& e = run.wrongAt(k);
    EXPECT_EQ(e.first, (k - 1) % 10);
    EXPECT_EQ(e.second, 8);
    EXPECT_EQ(e.given, e.first * 8 + 1);
    EXPECT_EQ(e.op, Operation::Multiplication);
  }
  EXPECT_EQ(run.triedLine(), QStringLiteral("Tried: 121"));
  EXPECT_EQ(run.correctLine(), QStringLiteral("Correct: 1"));
  // A leading 0 counts as a digit: 0 then 7 is 7.
  run.setProblem({4, 3, 12, Operation::Multiplication});
  EXPECT_FALSE(run.typeDigit(u'0'));
  EXPECT_TRUE(run.typeDigit(u'7'));
  EXPECT_FALSE(run.judge());
  EXPECT_EQ(run.wrongAt(100).given, 8 * 9 + 1);  // the list is full: the 7 counts, unlisted
}

TEST(PracticeRunTest, ACountStopsAtTheLargest16BitNumber) {
  EXPECT_EQ(countUp(0), 1);
  EXPECT_EQ(countUp(32766), 32767);
  EXPECT_EQ(countUp(32767), 32767);
}

TEST(PracticeRunTest, TheResultsOfARun) {
  struct Case {
    int tried, wrong, timerMode, clock, timeLimit;
    const char* lines[4];
    std::optional<int> reward;
  };
  const Case cases[] = {
      {4, 0, 0, 0, 4, {"Problems Tried: 4", "Problems Correct: 4 (100%)", "Timer Off", ""}, std::nullopt},
      {8,
       1,
       1,
       125,
       4,
       {"Problems Tried: 8", "Problems Correct: 7 (88%)", "Elapsed Time: 2:05", "Time Per Problem: 15.63 sec"},
       1},
      {8,
       7,
       1,
       65,
       4,
       {"Problems Tried: 8", "Problems Correct: 1 (12%)", "Elapsed Time: 1:05", "Time Per Problem: 8.13 sec"},
       3},
      {5, 1, 0, 0, 4, {"Problems Tried: 5", "Problems Correct: 4 (80%)", "Timer Off", ""}, 1},
      {4,
       0,
       2,
       0,
       1,
       {"Problems Tried: 4", "Problems Correct: 4 (100%)", "Elapsed Time: 0:30", "Time Per Problem: 7.50 sec"},
       std::nullopt},
      {20,
       2,
       2,
       1675,
       60,
       {"Problems Tried: 20", "Problems Correct: 18 (90%)", "Elapsed Time: 2:05", "Time Per Problem: 6.25 sec"},
       0},
      {10, 3, 0, 0, 4, {"Problems Tried: 10", "Problems Correct: 7 (70%)", "Timer Off", ""}, 2},
      {10, 4, 0, 0, 4, {"Problems Tried: 10", "Problems Correct: 6 (60%)", "Timer Off", ""}, 3},
      // Just below each band's threshold.
      {9, 1, 0, 0, 4, {"Problems Tried: 9", "Problems Correct: 8 (89%)", "Timer Off", ""}, 1},
      {24, 5, 0, 0, 4, {"Problems Tried: 24", "Problems Correct: 19 (79%)", "Timer Off", ""}, 2},
      {13, 4, 0, 0, 4, {"Problems Tried: 13", "Problems Correct: 9 (69%)", "Timer Off", ""}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[1]);
    const int elapsed = elapsedSeconds(c.timerMode, c.clock, c.timeLimit);
    const auto lines = resultsLines(c.tried, c.wrong, c.timerMode, elapsed);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(lines[i], QLatin1String(c.lines[i]));
    EXPECT_EQ(rewardFor(c.tried, percentCorrect(c.tried, c.wrong)), c.reward);
  }
  EXPECT_EQ(percentCorrect(8, 1), 88);  // 87.5: a half to even
  EXPECT_EQ(percentCorrect(8, 7), 12);  // 12.5
}

TEST(PracticeRunTest, TheReviewWritesTheCorrectAnswerOfEachEntry) {
  // The third number is the answer that was given. The text is worked out from the operands and
  // the operation, so 54 plays no part in the 56.
  EXPECT_EQ(correctAnswerText({7, 8, 54, Operation::Multiplication}), QStringLiteral("56"));
  EXPECT_EQ(correctAnswerText({24, 4, 5, Operation::Division}), QStringLiteral("6"));
  EXPECT_EQ(correctAnswerText({12, 3, 8, Operation::Subtraction}), QStringLiteral("9"));
  EXPECT_EQ(correctAnswerText({3, 2, 7, Operation::Addition}), QStringLiteral("5"));
  // The review's buttons centred on the quarter, half and three-quarter points of their frame.
  EXPECT_DOUBLE_EQ(leftCentredOn(0.25, 2535, 975), 146.25);
  // Three quarters of 2535 is 1901.25, and half the width, 487.5, taken off leaves 1413.75.
  EXPECT_DOUBLE_EQ(leftCentredOn(0.75, 2535, 975), 1413.75);
  EXPECT_DOUBLE_EQ(leftCentredOn(0.5, 2535, 975), 780);
}

TEST(PracticeRunTest, APhaseByPhaseRunAsTheWindowDrivesIt) {
  PracticeRun run;
  EXPECT_EQ(run.phase(), Phase::Idle);

  // Nothing answered: Stop goes straight back to idle.
  ASSERT_TRUE(run.start(0, 4));
  EXPECT_EQ(run.phase(), Phase::Running);
  EXPECT_EQ(run.mRunning(), 1);
  run.stop();
  EXPECT_EQ(run.phase(), Phase::Idle);
  EXPECT_EQ(run.mRunning(), 0);

  // 6 x 7 typed 4, 2 (right), then 3 x 7 typed 2, 0 (wrong, 21), then 0 x 7 typed 5 (wrong).
  run.start(0, 4);
  const struct {
    Problem problem;
    const char* typed;
  } answers[] = {{{6, 7, 42, Operation::Multiplication}, "42"},
                 {{3, 7, 21, Operation::Multiplication}, "20"},
                 {{0, 7, 0, Operation::Multiplication}, "5"}};
  for (const auto& a : answers) {
    run.setProblem(a.problem);
    EXPECT_EQ(run.mTyped(), QString());
    EXPECT_EQ(run.mDigitPos(), 1);
    const QString typed = QLatin1String(a.typed);
    for (int i = 0; i < typed.size(); ++i) EXPECT_EQ(run.typeDigit(typed[i]), i == typed.size() - 1) << a.typed;
    EXPECT_EQ(run.mTyped(), typed);
    run.judge();
  }
  EXPECT_EQ(run.mTried(), 3);
  EXPECT_EQ(run.mWrongCount(), 2);
  run.stop();
  EXPECT_EQ(run.phase(), Phase::Results);
  EXPECT_EQ(run.mRunning(), 0);
  EXPECT_EQ(run.mReviewPending(), 1);
  EXPECT_EQ(run.mReviewPos(), 0);

  ASSERT_TRUE(run.startReview());
  EXPECT_EQ(run.phase(), Phase::Review);
  const WrongAnswer* first = run.nextWrong();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, (WrongAnswer{3, 7, 20, Operation::Multiplication}));
  EXPECT_EQ(run.mFirst(), 3);  // the entry's problem is the one on display
  EXPECT_EQ(run.mSecond(), 7);
  EXPECT_FALSE(run.atLastWrong());
  const WrongAnswer* second = run.nextWrong();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(*second, (WrongAnswer{0, 7, 5, Operation::Multiplication}));
  EXPECT_EQ(run.mFirst(), 0);
  EXPECT_TRUE(run.atLastWrong());
  EXPECT_EQ(run.nextWrong(), nullptr);  // a Next beyond the last entry ends the review
  run.toIdle();
  EXPECT_EQ(run.phase(), Phase::Idle);

  // All right: the results offer no review.
  run.start(0, 4);
  run.setProblem({2, 7, 14, Operation::Multiplication});
  run.typeDigit(u'1');
  run.typeDigit(u'4');
  EXPECT_TRUE(run.judge());
  run.stop();
  EXPECT_EQ(run.mReviewPending(), 0);
  EXPECT_FALSE(run.startReview());
  EXPECT_EQ(run.phase(), Phase::Results);
}

namespace {

// Everything a run shows of itself.
struct Seen {
  Phase phase;
  int running, tried, wrong, reviewCount, first, second, answer, opCode, opIndex, digitsNeeded, digitPos, clock,
      reviewPending, reviewPos;
  QString typed;
  bool operator==(const Seen&) const = default;
};

Seen seen(const PracticeRun& r) {
  return {r.phase(),   r.mRunning(),       r.mTried(),     r.mWrongCount(), r.reviewCount(),   r.mFirst(),
          r.mSecond(), r.mAnswer(),        r.mOpCode(),    r.mOpIndex(),    r.mDigitsNeeded(), r.mDigitPos(),
          r.mClock(),  r.mReviewPending(), r.mReviewPos(), r.mTyped()};
}

// A run in each phase, counting down from 2:00 with 1:50 left: idle after a first run; running
// with one wrong answer (4 typed for 2 x 3) and half of 7 x 3 typed; the results of that run
// once 7 x 3 was answered right; its review at the first entry.
PracticeRun inPhase(Phase phase) {
  PracticeRun run;
  run.start(2, 4);
  for (int i = 0; i < 10; ++i) run.tick(false);
  run.setProblem({2, 3, 6, Operation::Multiplication});
  run.typeDigit(u'4');
  run.judge();
  run.setProblem({7, 3, 21, Operation::Multiplication});
  run.typeDigit(u'2');
  if (phase == Phase::Running) return run;
  run.typeDigit(u'1');
  run.judge();
  run.stop();
  if (phase == Phase::Results) return run;
  if (phase == Phase::Review) {
    run.startReview();
    run.nextWrong();
    return run;
  }
  run.toIdle();
  return run;
}

}  // namespace

TEST(PracticeRunTest, EachOperationMovesThePhaseOnlyAlongItsEdgesAndDoesNothingElsewhere) {
  constexpr Phase kPhases[] = {Phase::Idle, Phase::Running, Phase::Results, Phase::Review};
  // What an operation does: nothing at all (the run is seen as before), or what `check` states
  // of the run afterwards (`before` is what was seen of it).
  using Check = std::function<void(const PracticeRun& after, const Seen& before)>;
  const Check nothing;
  struct Row {
    const char* operation;
    std::function<void(PracticeRun&)> apply;
    Check in[4];  // Idle, Running, Results, Review
  };
  const Check toIdle = [](const PracticeRun& r, const Seen& b) {
    Seen expected = b;
    expected.phase = Phase::Idle;
    expected.running = 0;
    EXPECT_EQ(seen(r), expected);  // the counts, the list and the clock stay as they were
  };
  const Row rows[] = {
      {"start",
       [](PracticeRun& r) { r.start(1, 4); },
       {[](const PracticeRun& r, const Seen&) {
          EXPECT_EQ(r.phase(), Phase::Running);
          EXPECT_EQ(r.mTried(), 0);
          EXPECT_EQ(r.mWrongCount(), 0);
          EXPECT_EQ(r.reviewCount(), 0);
          EXPECT_EQ(r.mClock(), 0);  // counting up from 0:00
        },
        nothing, nothing, nothing}},
      {"stop",
       [](PracticeRun& r) { r.stop(); },
       {nothing,
        [](const PracticeRun& r, const Seen& b) {
          EXPECT_EQ(r.phase(), Phase::Results);
          EXPECT_EQ(r.mReviewPending(), 1);
          EXPECT_EQ(r.mReviewPos(), 0);
          EXPECT_EQ(r.mTried(), b.tried);
          EXPECT_EQ(r.mClock(), b.clock);
        },
        nothing, nothing}},
      {"startReview",
       [](PracticeRun& r) { r.startReview(); },
       {nothing, nothing,
        [](const PracticeRun& r, const Seen& b) {
          Seen expected = b;
          expected.phase = Phase::Review;
          EXPECT_EQ(seen(r), expected);
        },
        nothing}},
      {"toIdle", [](PracticeRun& r) { r.toIdle(); }, {toIdle, toIdle, toIdle, toIdle}},
      {"setProblem",
       [](PracticeRun& r) {
         r.setProblem({5, 3, 15, Operation::Multiplication});
       },
       {nothing,
        [](const PracticeRun& r, const Seen& b) {
          EXPECT_EQ(r.mFirst(), 5);
          EXPECT_EQ(r.mAnswer(), 15);
          EXPECT_EQ(r.mTyped(), QString());
          EXPECT_EQ(r.mDigitPos(), 1);
          EXPECT_EQ(r.mTried(), b.tried);
        },
        nothing, nothing}},
      {"typeDigit",
       [](PracticeRun& r) { r.typeDigit(u'1'); },
       {nothing,
        [](const PracticeRun& r, const Seen& b) {
          EXPECT_EQ(r.mTyped(), b.typed + u'1');
          EXPECT_EQ(r.mTried(), b.tried);  // judged only when asked
        },
        nothing, nothing}},
      {"judge",
       [](PracticeRun& r) { r.judge(); },
       {nothing,
        [](const PracticeRun& r, const Seen& b) {
          EXPECT_EQ(r.phase(), Phase::Running);
          EXPECT_EQ(r.mTried(), b.tried + 1);
          EXPECT_EQ(r.mWrongCount(), b.wrong + 1);  // "2" for 21
          EXPECT_EQ(r.wrongAt(r.reviewCount()), (WrongAnswer{7, 3, 2, Operation::Multiplication}));
        },
        nothing, nothing}},
      {"resetClock",
       [](PracticeRun& r) { r.resetClock(2, 60); },
       {[](const PracticeRun& r, const Seen& b) {
          Seen expected = b;
          expected.clock = 1800;
          EXPECT_EQ(seen(r), expected);
        },
        nothing, nothing, nothing}},
      {"setCountDown",
       [](PracticeRun& r) { r.setCountDown(1); },
       {[](const PracticeRun& r, const Seen& b) {
          Seen expected = b;
          expected.clock = 30;
          EXPECT_EQ(seen(r), expected);
        },
        nothing, nothing, nothing}},
      {"tick",
       [](PracticeRun& r) { r.tick(false); },
       {nothing,
        [](const PracticeRun& r, const Seen& b) {
          Seen expected = b;
          expected.clock = b.clock - 1;
          EXPECT_EQ(seen(r), expected);
        },
        nothing, nothing}},
      {"nextWrong",
       [](PracticeRun& r) { r.nextWrong(); },
       {nothing, nothing, nothing,
        [](const PracticeRun& r, const Seen& b) {
          EXPECT_EQ(r.phase(), Phase::Review);
          EXPECT_EQ(r.mReviewPos(), b.reviewPos + 1);  // past the only entry: the review is over
          EXPECT_EQ(r.mTried(), b.tried);
        }}},
  };
  for (const Row& row : rows) {
    for (std::size_t p = 0; p < 4; ++p) {
      SCOPED_TRACE(testing::Message() << row.operation << " in phase " << p);
      PracticeRun run = inPhase(kPhases[p]);
      ASSERT_EQ(run.phase(), kPhases[p]);
      const Seen before = seen(run);
      row.apply(run);
      if (row.in[p]) {
        row.in[p](run, before);
      } else {
        EXPECT_EQ(seen(run), before);
      }
    }
  }
}

TEST(PracticeRunTest, TheClockStartsByTheTimerOptionAndStaysWithinItsLimits) {
  PracticeRun run;
  EXPECT_FALSE(run.resetClock(0, 4));  // timer off: the clock is left as it is
  EXPECT_EQ(run.mClock(), 0);
  run.setCountDown(17);
  EXPECT_FALSE(run.resetClock(0, 4));
  EXPECT_EQ(run.mClock(), 510);
  EXPECT_TRUE(run.resetClock(1, 4));
  EXPECT_EQ(run.mClock(), 0);
  EXPECT_TRUE(run.resetClock(2, 4));
  EXPECT_EQ(run.mClock(), 120);
  // A length outside its range counts as the nearest end of it.
  EXPECT_TRUE(run.resetClock(2, 0));
  EXPECT_EQ(run.mClock(), 30);
  run.setCountDown(61);
  EXPECT_EQ(run.mClock(), 1800);

  // A count-down of 0:30 stops the run as it reaches 0:00.
  run.start(2, 1);
  EXPECT_EQ(run.mClock(), 30);
  EXPECT_FALSE(run.tick(false));
  EXPECT_EQ(run.mClock(), 29);
  for (int i = 0; i < 28; ++i) EXPECT_FALSE(run.tick(false));
  EXPECT_TRUE(run.tick(false));
  EXPECT_EQ(run.mClock(), 0);
  EXPECT_TRUE(run.tick(false));  // a tick that is late comes to no less than 0
  EXPECT_EQ(run.mClock(), 0);
  run.stop();
  run.toIdle();

  // A count-up stops at 30:00 and goes no further; with the timer off a run keeps the clock.
  run.start(1, 4);
  for (int i = 1; i < kCountUpLimit; ++i) ASSERT_FALSE(run.tick(true)) << i;
  EXPECT_TRUE(run.tick(true));
  EXPECT_EQ(run.mClock(), 1800);
  EXPECT_TRUE(run.tick(true));
  EXPECT_EQ(run.mClock(), 1800);
  run.stop();
  run.toIdle();
  run.start(0, 4);
  EXPECT_EQ(run.mClock(), 1800);
}
