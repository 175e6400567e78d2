#include "core/practice/PracticeRun.h"

#include <QCoreApplication>
#include <limits>

#include "core/base/Format.h"
#include "core/practice/Clock.h"

namespace quillbee {

std::int16_t countUp(std::int16_t count) {
  return count < std::numeric_limits<std::int16_t>::max() ? static_cast<std::int16_t>(count + 1) : count;
}

void PracticeRun::start() {
  phase_ = Phase::Running;
  mRunning = 1;
  mTried = 0;
  mWrongCount = 0;
}

void PracticeRun::stop() {
  mRunning = 0;
  if (mTried == 0) {
    phase_ = Phase::Idle;
    return;
  }
  phase_ = Phase::Results;
  mReviewPending = mWrongCount > 0 ? 1 : 0;
  if (mReviewPending == 1) mReviewPos = 0;
}

bool PracticeRun::startReview() {
  if (mReviewPending != 1) return false;
  phase_ = Phase::Review;
  return true;
}

void PracticeRun::toIdle() {
  phase_ = Phase::Idle;
  mRunning = 0;
}

void PracticeRun::setProblem(const Problem& problem) {
  mFirst = problem.first;
  mSecond = problem.second;
  mAnswer = problem.answer;
  mOpCode = operationCode(problem.op);
  mOpIndex = operationNumber(problem.op);
  mDigitPos = 1;
  mDigitsNeeded = digitsOf(problem.answer);
}

Operation PracticeRun::operation() const { return operationFromCode(mOpCode).value_or(Operation::Multiplication); }

QString PracticeRun::questionMarks() const { return QString(digitsOf(mAnswer), u'?'); }

bool PracticeRun::typeDigit(QChar digit) {
  mTyped += digit;
  if (mDigitPos != mDigitsNeeded) {
    mDigitPos = countUp(mDigitPos);
    return false;
  }
  return true;
}

bool PracticeRun::answerIsRight() const { return mTyped.toInt() == mAnswer; }

void PracticeRun::countAnswer(bool right) {
  if (!right) {
    const int given = mTyped.toInt();
    mWrongCount = countUp(mWrongCount);
    if (mWrongCount <= kWrongListRoom) {
      WrongAnswer& entry = mWrong[static_cast<std::size_t>(mWrongCount)];
      entry.first = mFirst;
      entry.second = mSecond;
      entry.given = static_cast<std::int16_t>(given);
      entry.op = operation();
    }
  }
  mTried = countUp(mTried);
}

QString PracticeRun::triedLine() const {
  return QCoreApplication::translate("Practice", "Tried: %1").arg(formatNumber(mTried, u"###0"));
}

QString PracticeRun::correctLine() const {
  return QCoreApplication::translate("Practice", "Correct: %1").arg(formatNumber(mTried - mWrongCount, u"###0"));
}

bool PracticeRun::resetClock(int timerMode, int timeLimit) {
  const auto start = clockStart(timerMode, timeLimit);
  if (!start) return false;
  mClock = *start;
  return true;
}

bool PracticeRun::tick(bool countingUp) {
  const ClockTick next = tickClock(countingUp, mClock);
  mClock = next.clock;
  return next.stop;
}

int PracticeRun::reviewCount() const { return mWrongCount < kWrongListRoom ? mWrongCount : kWrongListRoom; }

const WrongAnswer* PracticeRun::nextWrong() {
  mReviewPos = countUp(mReviewPos);
  if (mReviewPos > reviewCount()) return nullptr;
  return &wrongAt(mReviewPos);
}

}  // namespace quillbee
