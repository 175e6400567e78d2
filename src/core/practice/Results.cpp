#include "core/practice/Results.h"

#include <QCoreApplication>

#include "core/base/Format.h"
#include "core/practice/Clock.h"

namespace quillbee {

int percentCorrect(int tried, int wrong) {
  if (tried <= 0) return 0;
  return toInt16(100.0 * (tried - wrong) / tried);
}

int elapsedSeconds(int timerMode, int clock, int timeLimit) {
  return timerMode == 2 ? countDownSeconds(timeLimit) - clock : clock;
}

std::array<QString, 4> resultsLines(int tried, int wrong, int timerMode, int elapsed) {
  std::array<QString, 4> lines;
  //: The first line of the results after a run: how many problems were answered.
  lines[0] = QCoreApplication::translate("Practice", "Problems Tried: %1").arg(tried);
  //: %1 is the number of right answers, %2 their percentage, written as the context Writing's "%1%" says.
  lines[1] = QCoreApplication::translate("Practice", "Problems Correct: %1 (%2)")
                 .arg(tried - wrong)
                 .arg(percentText(formatNumber(percentCorrect(tried, wrong), u"##0")));
  if (timerMode == 0) {
    //: The third line of the results after a run without the clock.
    lines[2] = QCoreApplication::translate("Practice", "Timer Off");
  } else {
    const int minutes = elapsed / 60;
    //: The third line of the results after a timed run: %1 the time the run took, as 2:05 (minutes and
    //: seconds).
    lines[2] = QCoreApplication::translate("Practice", "Elapsed Time: %1")
                   .arg(formatNumber(minutes, u"#0") + u':' + formatNumber(elapsed - 60 * minutes, u"00"));
    //: The fourth line of the results after a timed run: the average time for a problem, %1 the seconds
    //: with two decimals (0.73).
    lines[3] = QCoreApplication::translate("Practice", "Time Per Problem: %1 sec")
                   .arg(localNumber(tried > 0 ? static_cast<double>(elapsed) / tried : 0.0, u"#0.00"));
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

}  // namespace quillbee
