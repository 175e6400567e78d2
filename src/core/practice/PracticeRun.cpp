#include "core/practice/PracticeRun.h"

#include <QCoreApplication>
#include <limits>

#include "core/base/Format.h"
#include "core/practice/Clock.h"

namespace quillbee {

std::int16_t countUp(std::int16_t count) {
  return count < std::numeric_limits<std::int16_t>::max() ? static_cast<std::int16_t>(count + 1) : count;
}

bool PracticeRun::start(int timerMode, int timeLimit) {
  if (phase_ != Phase::Idle) return false;
  phase_ = Phase::Running;
  tried_ = 0;
  wrongCount_ = 0;
  if (const auto start = clockStart(timerMode, timeLimit)) clock_ = *start;
  return true;
}

void PracticeRun::stop() {
  if (phase_ != Phase::Running) return;
  if (tried_ == 0) {
    phase_ = Phase::Idle;
    return;
  }
  phase_ = Phase::Results;
  reviewPending_ = wrongCount_ > 0 ? 1 : 0;
  if (reviewPending_ == 1) reviewPos_ = 0;
}

bool PracticeRun::startReview() {
  if (phase_ != Phase::Results || reviewPending_ != 1) return false;
  phase_ = Phase::Review;
  return true;
}

void PracticeRun::toIdle() { phase_ = Phase::Idle; }

void PracticeRun::setProblem(const Problem& problem) {
  if (phase_ != Phase::Running) return;
  first_ = problem.first;
  second_ = problem.second;
  answer_ = problem.answer;
  opCode_ = operationCode(problem.op);
  opIndex_ = operationNumber(problem.op);
  typed_.clear();
  digitPos_ = 1;
  digitsNeeded_ = digitsOf(problem.answer);
}

Operation PracticeRun::operation() const { return operationFromCode(opCode_).value_or(Operation::Multiplication); }

QString PracticeRun::questionMarks() const { return QString(digitsOf(answer_), u'?'); }

bool PracticeRun::typeDigit(QChar digit) {
  if (phase_ != Phase::Running) return false;
  typed_ += digit;
  if (digitPos_ != digitsNeeded_) {
    digitPos_ = countUp(digitPos_);
    return false;
  }
  return true;
}

bool PracticeRun::answerIsRight() const { return typed_.toInt() == answer_; }

bool PracticeRun::judge() {
  if (phase_ != Phase::Running) return false;
  const int given = typed_.toInt();
  const bool right = answerIsRight();
  if (!right) {
    wrongCount_ = countUp(wrongCount_);
    if (wrongCount_ <= kWrongListRoom) {
      WrongAnswer& entry = wrong_[static_cast<std::size_t>(wrongCount_)];
      entry.first = first_;
      entry.second = second_;
      entry.given = static_cast<std::int16_t>(given);
      entry.op = operation();
    }
  }
  tried_ = countUp(tried_);
  return right;
}

QString PracticeRun::triedLine() const {
  //: At the top left of the practice picture during a run: how many problems have been answered.
  return QCoreApplication::translate("Practice", "Tried: %1").arg(formatNumber(tried_, u"###0"));
}

QString PracticeRun::correctLine() const {
  //: At the top right of the practice picture during a run: how many answers were right.
  return QCoreApplication::translate("Practice", "Correct: %1").arg(formatNumber(tried_ - wrongCount_, u"###0"));
}

bool PracticeRun::resetClock(int timerMode, int timeLimit) {
  if (phase_ != Phase::Idle) return false;
  const auto start = clockStart(timerMode, timeLimit);
  if (!start) return false;
  clock_ = *start;
  return true;
}

void PracticeRun::setCountDown(int timeLimit) {
  if (phase_ == Phase::Idle) clock_ = countDownSeconds(timeLimit);
}

bool PracticeRun::tick(bool countingUp) {
  if (phase_ != Phase::Running) return false;
  const ClockTick next = tickClock(countingUp, clock_);
  clock_ = next.clock;
  return next.stop;
}

int PracticeRun::reviewCount() const { return wrongCount_ < kWrongListRoom ? wrongCount_ : kWrongListRoom; }

const WrongAnswer* PracticeRun::nextWrong() {
  if (phase_ != Phase::Review) return nullptr;
  reviewPos_ = countUp(reviewPos_);
  if (reviewPos_ > reviewCount()) return nullptr;
  const WrongAnswer& entry = wrongAt(reviewPos_);
  first_ = entry.first;
  second_ = entry.second;
  typed_.clear();
  return &entry;
}

}  // namespace quillbee
