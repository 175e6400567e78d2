#include "core/practice/Spoken.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/practice/Clock.h"
#include "core/practice/Results.h"
#include "core/study/StudyTable.h"

namespace quillbee {

namespace {

QString operationWords(Operation op) {
  switch (op) {
    case Operation::Addition:
      return QCoreApplication::translate("Spoken", "plus");
    case Operation::Subtraction:
      return QCoreApplication::translate("Spoken", "minus");
    case Operation::Multiplication:
      return QCoreApplication::translate("Spoken", "times");
    case Operation::Division:
      return QCoreApplication::translate("Spoken", "divided by");
  }
  return {};
}

}  // namespace

QString spokenProblem(int opIndex, int first, int second) {
  const auto op = operationFromNumber(opIndex);
  if (!op) return {};
  return QCoreApplication::translate("Spoken", "%1 %2 %3", "first number, operation, second number")
      .arg(first)
      .arg(operationWords(*op))
      .arg(second);
}

QString spokenNewProblem(int number, int opIndex, int first, int second) {
  return QCoreApplication::translate("Spoken", "Problem %1: %2").arg(number).arg(spokenProblem(opIndex, first, second));
}

QString spokenTyped(int opIndex, int first, int second, const QString& typed) {
  return QCoreApplication::translate("Spoken", "%1 equals %2").arg(spokenProblem(opIndex, first, second), typed);
}

QString spokenJudged(int opIndex, int first, int second, const QString& typed, bool right) {
  return (right ? QCoreApplication::translate("Spoken", "%1, right", "a whole answer, judged right")
                : QCoreApplication::translate("Spoken", "%1, wrong", "a whole answer, judged wrong"))
      .arg(spokenTyped(opIndex, first, second, typed));
}

QString spokenStudyFact(int studyType, int fact, int factor) {
  const auto numbers = studyFact(studyType, fact, factor);
  if (!numbers) return {};
  return spokenTyped(studyType, numbers->upper, numbers->lower, QString::number(numbers->answer));
}

QString spokenResults(std::span<const QString> lines, const QString& reward) {
  QStringList parts{QCoreApplication::translate("Spoken", "Results")};
  for (const QString& line : lines)
    if (!line.isEmpty()) parts << line;
  if (!reward.isEmpty()) parts << reward;
  return parts.join(QStringLiteral(". "));
}

QString spokenInTurn(std::initializer_list<QString> parts) {
  QStringList said;
  for (const QString& part : parts)
    if (!part.isEmpty()) said << part;
  return said.join(QStringLiteral(". "));
}

QString spokenReviewEntry(int position, int count, const WrongAnswer& entry) {
  return QCoreApplication::translate("Spoken", "%1 of %2: %3. Your Answer: %4. Correct: %5")
      .arg(position)
      .arg(count)
      .arg(spokenProblem(operationNumber(entry.op), entry.first, entry.second))
      .arg(entry.given)
      .arg(correctAnswerText(entry));
}

QString spokenFact(int perRow, int rows) {
  const QString fact =
      spokenTyped(operationNumber(Operation::Multiplication), perRow, rows, QString::number(perRow * rows));
  return (rows == 1 ? QCoreApplication::translate("Spoken", "%1, %2 row of %3")
                    : QCoreApplication::translate("Spoken", "%1, %2 rows of %3"))
      .arg(fact)
      .arg(rows)
      .arg(perRow);
}

QString spokenClock(int timerMode, int seconds) {
  switch (timerMode) {
    case 1:
      return QCoreApplication::translate("Spoken", "Time %1", "the clock counting up: Time 0:42")
          .arg(clockText(seconds));
    case 2:
      return QCoreApplication::translate("Spoken", "%1 left", "the clock counting down: 0:42 left")
          .arg(clockText(seconds));
    default:
      return {};
  }
}

QString spokenRunState(int number, int opIndex, int first, int second, const QString& typed, int tried, int correct,
                       const QString& clock) {
  const QString problem = typed.isEmpty() ? spokenNewProblem(number, opIndex, first, second)
                                          : QCoreApplication::translate("Spoken", "Problem %1: %2")
                                                .arg(number)
                                                .arg(spokenTyped(opIndex, first, second, typed));
  const QString score =
      QCoreApplication::translate("Spoken", "Tried %1, correct %2", "the score lines: problems tried, problems correct")
          .arg(tried)
          .arg(correct);
  return spokenInTurn({problem, score, clock}) + u'.';
}

QString spokenPracticeStopped() { return QCoreApplication::translate("Spoken", "Practice stopped"); }

QString spokenTimeUp() { return QCoreApplication::translate("Spoken", "Time is up"); }

QString spokenEnterPresses(const QString& caption) {
  return QCoreApplication::translate("Spoken", "Enter: %1", "the button that the Enter key presses")
      .arg(QString(caption).remove(u'&'));
}

QString spokenPause(const QString& shown) {
  return QCoreApplication::translate("Spoken", "Pause %1", "the pause after each answer: Pause 1.05 sec").arg(shown);
}

}  // namespace quillbee
