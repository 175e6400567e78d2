#include "core/practice/PracticeState.h"

#include <limits>

#include "core/base/Format.h"
#include "core/base/Random.h"

namespace quillbee {

namespace {

// A random whole number below n: 0 .. n - 1.
int randomBelow(int n) { return static_cast<int>(Rnd() * n); }

}  // namespace

Problem chooseProblem(int practiceFactor, const std::array<bool, 4>& ticked, int typeCount) {
  const bool division = ticked[static_cast<std::size_t>(operationCode(Operation::Division))];
  int factor = practiceFactor;
  if (practiceFactor == -1) factor = division ? randomBelow(9) + 1 : randomBelow(10);

  // The k-th ticked operation; should the count and the boxes ever disagree, the last ticked
  // one (multiplication when none is) is taken.
  const int k = randomBelow(typeCount) + 1;
  Operation op = Operation::Multiplication;
  int seen = 0;
  for (Operation each : kOperations) {
    if (!ticked[static_cast<std::size_t>(operationCode(each))]) continue;
    op = each;
    if (++seen == k) break;
  }

  const int d = randomBelow(10);
  // The options never let a division meet the factor 0; should one come, it divides by 1.
  if (op == Operation::Division && factor == 0) factor = 1;
  Problem p;
  p.second = static_cast<std::int16_t>(factor);
  p.op = op;
  switch (op) {
    case Operation::Addition:
      p.first = static_cast<std::int16_t>(d);
      p.answer = static_cast<std::int16_t>(d + factor);
      break;
    case Operation::Subtraction:
      p.first = static_cast<std::int16_t>(d + factor);
      p.answer = static_cast<std::int16_t>(d);
      break;
    case Operation::Multiplication:
      p.first = static_cast<std::int16_t>(d);
      p.answer = static_cast<std::int16_t>(d * factor);
      break;
    case Operation::Division:
      p.first = static_cast<std::int16_t>(d * factor);
      p.answer = static_cast<std::int16_t>(d);
      break;
  }
  return p;
}

std::int16_t digitsOf(int answer) { return answer > 9 ? 2 : 1; }

std::int16_t countUp(std::int16_t count) {
  return count < std::numeric_limits<std::int16_t>::max() ? static_cast<std::int16_t>(count + 1) : count;
}

void PracticeState::resetCounts() {
  mTried = 0;
  mWrongCount = 0;
}

void PracticeState::setProblem(const Problem& problem) {
  mFirst = problem.first;
  mSecond = problem.second;
  mAnswer = problem.answer;
  mOpCode = operationCode(problem.op);
  mOpIndex = operationNumber(problem.op);
  mDigitPos = 1;
  mDigitsNeeded = digitsOf(problem.answer);
}

Operation PracticeState::operation() const { return operationFromCode(mOpCode).value_or(Operation::Multiplication); }

QString PracticeState::questionMarks() const { return QString(digitsOf(mAnswer), u'?'); }

bool PracticeState::answerComplete() {
  if (mDigitPos != mDigitsNeeded) {
    mDigitPos = countUp(mDigitPos);
    return false;
  }
  return true;
}

bool PracticeState::answerIsRight() const { return mTyped.toInt() == mAnswer; }

void PracticeState::countAnswer(bool right) {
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

int PracticeState::reviewCount() const { return mWrongCount < kWrongListRoom ? mWrongCount : kWrongListRoom; }

QString PracticeState::triedLine() const { return QStringLiteral("Tried: ") + formatNumber(mTried, u"###0"); }

QString PracticeState::correctLine() const {
  return QStringLiteral("Correct: ") + formatNumber(mTried - mWrongCount, u"###0");
}

int percentCorrect(int tried, int wrong) {
  if (tried <= 0) return 0;
  return toInt16(100.0 * (tried - wrong) / tried);
}

int elapsedSeconds(int timerMode, int clock, int timeLimit) { return timerMode == 2 ? 30 * timeLimit - clock : clock; }

std::array<QString, 4> resultsLines(int tried, int wrong, int timerMode, int elapsed) {
  std::array<QString, 4> lines;
  lines[0] = QStringLiteral("Problems Tried: ") + QString::number(tried);
  lines[1] = QStringLiteral("Problems Correct: ") + QString::number(tried - wrong) + QStringLiteral(" (") +
             formatNumber(percentCorrect(tried, wrong), u"##0") + QStringLiteral("%)");
  if (timerMode == 0) {
    lines[2] = QStringLiteral("Timer Off");
  } else {
    const int minutes = elapsed / 60;
    lines[2] = QStringLiteral("Elapsed Time: ") + formatNumber(minutes, u"#0") + u':' +
               formatNumber(elapsed - 60 * minutes, u"00");
    lines[3] = QStringLiteral("Time Per Problem: ") +
               formatNumber(tried > 0 ? static_cast<double>(elapsed) / tried : 0.0, u"#0.00") + QStringLiteral(" sec");
  }
  return lines;
}

std::optional<int> rewardFor(int tried, int percent) {
  if (tried < 5) return std::nullopt;
  if (percent >= 90) return 0;
  if (percent >= 80) return 1;
  if (percent >= 70) return 2;
  return 3;
}

QString correctAnswerText(const WrongAnswer& entry) {
  return formatNumber(operationResult(entry.op, entry.first, entry.second), u"#0");
}

ClockTick tickClock(bool countingUp, std::int16_t clock) {
  if (countingUp) {
    const auto next = static_cast<std::int16_t>(clock + 1);
    return {next, next >= kCountUpLimit};
  }
  const auto next = static_cast<std::int16_t>(clock - 1);
  return {next, next <= 0};
}

std::optional<std::int16_t> spinTimeLimit(std::int16_t timeLimit, bool up) {
  if (up) {
    if (timeLimit >= kLongestTimeLimit) return std::nullopt;
    return static_cast<std::int16_t>(timeLimit + 1);
  }
  if (timeLimit <= kShortestTimeLimit) return std::nullopt;
  return static_cast<std::int16_t>(timeLimit - 1);
}

double leftCentredOn(double fraction, double frame, double button) { return fraction * frame - 0.5 * button; }

}  // namespace quillbee
