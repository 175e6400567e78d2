#include "core/practice/Clock.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/base/Format.h"

namespace quillbee {

QString clockText(int seconds) {
  const double minutes = std::floor(seconds / 60.0);
  return formatNumber(minutes, u"#0") + u':' + formatNumber(seconds - 60.0 * minutes, u"00");
}

QString delayText(int milliseconds) {
  //: The pause after each answer, over the bar of the box "Delay": %1 the seconds, with two decimals
  //: (1.00).
  return QCoreApplication::translate("Practice", "%1 sec").arg(localNumber(milliseconds / 1000.0, u"0.00"));
}

std::int16_t countDownSeconds(int timeLimit) {
  const int steps = std::clamp(timeLimit, int{kTimeLimitRange.lowest}, int{kTimeLimitRange.highest});
  return static_cast<std::int16_t>(kTimeLimitStepSeconds * steps);
}

std::optional<std::int16_t> clockStart(int timerMode, int timeLimit) {
  if (timerMode == 1) return 0;
  if (timerMode == 2) return countDownSeconds(timeLimit);
  return std::nullopt;
}

bool clockRanOut(int timerMode, std::int16_t clock) {
  if (timerMode == 1) return clock >= kCountUpLimit;
  if (timerMode == 2) return clock <= 0;
  return false;
}

ClockTick tickClock(bool countingUp, std::int16_t clock) {
  const int within = std::clamp(int{clock}, 0, int{kCountUpLimit});
  const auto next =
      static_cast<std::int16_t>(countingUp ? std::min(within + 1, int{kCountUpLimit}) : std::max(within - 1, 0));
  return {next, clockRanOut(countingUp ? 1 : 2, next)};
}

std::optional<std::int16_t> spinTimeLimit(std::int16_t timeLimit, bool up) {
  if (up) {
    if (timeLimit >= kTimeLimitRange.highest) return std::nullopt;
    return static_cast<std::int16_t>(timeLimit + 1);
  }
  if (timeLimit <= kTimeLimitRange.lowest) return std::nullopt;
  return static_cast<std::int16_t>(timeLimit - 1);
}

}  // namespace quillbee
