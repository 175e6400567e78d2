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
// wrong-answer list, the clock and the review position. The main window owns one; only the
// operations below change it, each in the phases where it belongs (elsewhere it does nothing),
// so every rule of the run holds whatever the window asks:
// - the phase moves only Idle -> Running -> Results -> Review, Running -> Idle when nothing was
//   answered, and back to Idle from any phase;
// - within a run the counts never go down, and the list keeps at most kWrongListRoom entries;
// - the clock stays within 0..kCountUpLimit; the options set it only while idle, a run's start
//   and its ticks while it runs, and the results and the review keep it as the run left it.
// The readers carry the names the main window's handlers know them by.
class PracticeRun {
 public:
  Phase phase() const { return phase_; }
  // 1 while the phase is Running, else 0.
  std::int16_t mRunning() const { return phase_ == Phase::Running ? 1 : 0; }
  std::int16_t mTried() const { return tried_; }
  std::int16_t mWrongCount() const { return wrongCount_; }
  const QString& mTyped() const { return typed_; }
  std::int16_t mFirst() const { return first_; }
  std::int16_t mSecond() const { return second_; }
  std::int16_t mAnswer() const { return answer_; }
  std::int16_t mOpCode() const { return opCode_; }
  std::int16_t mOpIndex() const { return opIndex_; }
  std::int16_t mDigitsNeeded() const { return digitsNeeded_; }
  std::int16_t mDigitPos() const { return digitPos_; }
  std::int16_t mClock() const { return clock_; }
  std::int16_t mReviewPending() const { return reviewPending_; }
  std::int16_t mReviewPos() const { return reviewPos_; }

  // ---- From phase to phase ----
  // Start, from Idle: running, with no answers yet and so an empty list, and the clock as the
  // timer option sets it (left as it is with the timer off). False in any other phase.
  bool start(int timerMode, int timeLimit);
  // Stop, while running: the results when something was answered (offering the review when
  // something was wrong), else straight back to idle.
  void stop();
  // The results' button: into the review when it is offered. False when there is nothing to
  // review (the button reads OK), and outside the results.
  bool startReview();
  // The results or the review ended, or the practice view entered: idle.
  void toIdle();

  // ---- The problem and the answer, while running ----
  // Puts a problem up: its fields, no digit typed yet, and the first digit to be typed.
  void setProblem(const Problem& problem);
  Operation operation() const;
  // One "?" for each digit of the answer.
  QString questionMarks() const;
  // A digit typed: true when it completes the answer, otherwise it moves on to the next digit.
  bool typeDigit(QChar digit);
  // Whether the answer typed so far is the problem's answer.
  bool answerIsRight() const;
  // Judges the complete answer and counts it: it counts as tried, and a wrong one goes on the
  // list while the list has room (and counts in the score all the same). True when it was right.
  bool judge();
  // The two score lines at the top of the practice picture.
  QString triedLine() const;
  QString correctLine() const;

  // ---- The clock ----
  // While idle, the clock as the timer option sets it; false (and the clock untouched) with the
  // timer off, and in any other phase.
  bool resetClock(int timerMode, int timeLimit);
  // While idle, the clock at a new count-down length.
  void setCountDown(int timeLimit);
  // One tick while running, counting up or down; true when the clock has reached its limit and
  // the run is to stop. Outside a run a tick does nothing.
  bool tick(bool countingUp);

  // ---- The review ----
  // The wrong answers the review can show: the list's entries 1..reviewCount().
  int reviewCount() const;
  const WrongAnswer& wrongAt(int entry) const {
    Q_ASSERT(entry >= 1 && entry <= reviewCount());
    return wrong_[static_cast<std::size_t>(entry)];
  }
  // During the review, moves on to the next entry and puts its problem up (mFirst and mSecond,
  // nothing typed); nullptr past the last one, and outside the review.
  const WrongAnswer* nextWrong();
  bool atLastWrong() const { return reviewPos_ == reviewCount(); }

 private:
  Phase phase_ = Phase::Idle;
  std::int16_t tried_ = 0;
  std::int16_t wrongCount_ = 0;
  QString typed_;
  std::array<WrongAnswer, kWrongListRoom + 1> wrong_{};  // entries 1..reviewCount(); 0 unused
  std::int16_t first_ = 0;
  std::int16_t second_ = 0;
  std::int16_t answer_ = 0;
  std::int16_t opCode_ = 0;
  std::int16_t opIndex_ = 0;
  std::int16_t digitsNeeded_ = 0;
  std::int16_t digitPos_ = 0;
  std::int16_t clock_ = 0;
  std::int16_t reviewPending_ = 0;
  std::int16_t reviewPos_ = 0;
};

}  // namespace quillbee
