#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <optional>

#include "core/base/Operation.h"

namespace quillbee {

// The wrong-answer list keeps this many entries of a run (1..100); later wrong answers still
// count in the score, but are not kept for the review.
inline constexpr int kWrongListRoom = 100;

// The practice clock stops a run when a count-up reaches this many seconds (30:00) or a
// count-down reaches 0.
inline constexpr std::int16_t kCountUpLimit = 1800;
// The count-down length in 30-second steps.
inline constexpr std::int16_t kShortestTimeLimit = 1;
inline constexpr std::int16_t kLongestTimeLimit = 60;

struct WrongAnswer {
  std::int16_t first = 0;
  std::int16_t second = 0;
  std::int16_t given = 0;
  Operation op = Operation::Addition;
};

// One practice problem: first op second = answer. The second operand is always the factor.
struct Problem {
  std::int16_t first = 0;
  std::int16_t second = 0;
  std::int16_t answer = 0;
  Operation op = Operation::Multiplication;
};

// The next problem, drawn from the program's generator in this order: the factor (only when
// `practiceFactor` is -1, Random: 1..9 while division is ticked, else 0..9), the operation (the
// k-th of the `typeCount` ticked ones), then the digit that makes the first operand. No answer
// is ever negative or fractional.
Problem chooseProblem(int practiceFactor, const std::array<bool, 4>& ticked, int typeCount);

// Digits a child types for an answer: 2 from 10 on, else 1.
std::int16_t digitsOf(int answer);

// A count that cannot run past what 16 bits hold.
std::int16_t countUp(std::int16_t count);

// The rules of a practice run: the counts, the problem on display, the answer being typed, the
// wrong-answer list and the review position. The main window keeps one (its per-run fields).
struct PracticeState {
  std::int16_t mRunning = 0;
  std::int16_t mTried = 0;
  std::int16_t mWrongCount = 0;
  QString mTyped;
  std::int16_t mCellX = 0;
  std::int16_t mCellY = 0;
  std::array<WrongAnswer, kWrongListRoom + 1> mWrong{};  // entries 1..reviewCount(); 0 unused
  std::int16_t mFirst = 0;
  std::int16_t mSecond = 0;
  std::int16_t mAnswer = 0;
  std::int16_t mOpCode = 0;
  std::int16_t mOpIndex = 0;
  std::int16_t mDigitsNeeded = 0;
  std::int16_t mDigitPos = 0;
  std::int16_t mClock = 0;
  std::int16_t mReviewPending = 0;
  std::int16_t mReviewPos = 0;

  // The start of a run: no answers yet, and so an empty list.
  void resetCounts();
  // Puts a problem up: its fields, and the first digit to be typed.
  void setProblem(const Problem& problem);
  Operation operation() const;
  // One "?" for each digit of the answer.
  QString questionMarks() const;

  // True when the digit just typed completes the answer; otherwise moves on to the next digit.
  bool answerComplete();
  // Whether the complete answer in mTyped is the right one.
  bool answerIsRight() const;
  // Counts the complete answer: a wrong one goes on the list while it has room (and counts in
  // the score all the same); either way it counts as tried.
  void countAnswer(bool right);
  // The wrong answers the review can show: the list's entries 1..reviewCount().
  int reviewCount() const;
  const WrongAnswer& wrongAt(int entry) const {
    Q_ASSERT(entry >= 1 && entry <= reviewCount());
    return mWrong[static_cast<std::size_t>(entry)];
  }

  // The two score lines at the top of the practice picture.
  QString triedLine() const;
  QString correctLine() const;
};

// The results of a run, as the results panel shows them.
int percentCorrect(int tried, int wrong);  // rounded, a half to even
// Seconds the run took: the count-up clock, or what the count-down used of its length.
int elapsedSeconds(int timerMode, int clock, int timeLimit);
std::array<QString, 4> resultsLines(int tried, int wrong, int timerMode, int elapsed);
// The reward for five or more answers: 0 first place (90 % and over), 1 (80 %), 2 (70 %),
// 3 honorable mention; none below five answers.
std::optional<int> rewardFor(int tried, int percent);

// The correct answer of a wrong-answer entry, as the review writes it.
QString correctAnswerText(const WrongAnswer& entry);

// One tick of the running clock: count up or down by a second; `stop` when it reaches its limit.
struct ClockTick {
  std::int16_t clock = 0;
  bool stop = false;
};
ClockTick tickClock(bool countingUp, std::int16_t clock);

// The count-down length after an arrow press, or nothing at the limit.
std::optional<std::int16_t> spinTimeLimit(std::int16_t timeLimit, bool up);

// Where a button of width `button` stands when centred on `fraction` of a frame `frame` wide.
double leftCentredOn(double fraction, double frame, double button);

}  // namespace quillbee
