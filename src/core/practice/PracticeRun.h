#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdint>

#include "core/base/Operation.h"
#include "core/practice/Problem.h"
#include "core/practice/WrongAnswer.h"

namespace quillbee {

// The wrong-answer list keeps this many entries of a run (1..100); later wrong answers still
// count in the score, but are not kept for the review.
inline constexpr int kWrongListRoom = 100;

// A count that cannot run past what 16 bits hold.
std::int16_t countUp(std::int16_t count);

// Where a practice run stands. Idle: the practice view waits for Start. Running: problems come
// one after the other. Results: the run is over and its results are shown. Review: the wrong
// answers are shown one at a time.
enum class Phase { Idle, Running, Results, Review };

// A practice run: its phase, the counts, the problem on display, the answer being typed, the
// wrong-answer list, the clock and the review position. The main window owns one and keeps it
// in step with what it shows; every rule of the run is here, so a test can drive it alone.
class PracticeRun {
 public:
  // ---- The run's fields, as the main window's handlers read them ----
  std::int16_t mRunning = 0;  // 1 while the phase is Running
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

  Phase phase() const { return phase_; }

  // ---- From phase to phase ----
  // Start: running, with no answers yet and so an empty list.
  void start();
  // Stop: the results when something was answered (offering the review when something was
  // wrong), else straight back to idle.
  void stop();
  // The results' button: into the review when it is offered. False when there is nothing to
  // review (the button reads OK).
  bool startReview();
  // The results or the review ended, or the practice view entered: idle.
  void toIdle();

  // ---- The problem and the answer ----
  // Puts a problem up: its fields, and the first digit to be typed.
  void setProblem(const Problem& problem);
  Operation operation() const;
  // One "?" for each digit of the answer.
  QString questionMarks() const;
  // A digit typed: true when it completes the answer, otherwise it moves on to the next digit.
  bool typeDigit(QChar digit);
  // Whether the complete answer in mTyped is the right one.
  bool answerIsRight() const;
  // Counts the complete answer: a wrong one goes on the list while it has room (and counts in
  // the score all the same); either way it counts as tried.
  void countAnswer(bool right);
  // The two score lines at the top of the practice picture.
  QString triedLine() const;
  QString correctLine() const;

  // ---- The clock ----
  // The clock as the timer option sets it; false (and the clock untouched) with the timer off.
  bool resetClock(int timerMode, int timeLimit);
  // One tick, counting up or down; true when the clock has reached its limit and the run stops.
  bool tick(bool countingUp);

  // ---- The review ----
  // The wrong answers the review can show: the list's entries 1..reviewCount().
  int reviewCount() const;
  const WrongAnswer& wrongAt(int entry) const {
    Q_ASSERT(entry >= 1 && entry <= reviewCount());
    return mWrong[static_cast<std::size_t>(entry)];
  }
  // Moves the review on to its next entry; nullptr past the last one.
  const WrongAnswer* nextWrong();
  bool atLastWrong() const { return mReviewPos == reviewCount(); }

 private:
  Phase phase_ = Phase::Idle;
};

}  // namespace quillbee
