#include "core/practice/Spoken.h"

#include <QStringList>

#include "core/practice/Results.h"

namespace quillbee {

namespace {

QString operationWords(Operation op) {
  switch (op) {
    case Operation::Addition:
      return QStringLiteral("plus");
    case Operation::Subtraction:
      return QStringLiteral("minus");
    case Operation::Multiplication:
      return QStringLiteral("times");
    case Operation::Division:
      return QStringLiteral("divided by");
  }
  return {};
}

}  // namespace

QString spokenProblem(int opIndex, int first, int second) {
  const auto op = operationFromNumber(opIndex);
  if (!op) return {};
  return QStringLiteral("%1 %2 %3").arg(first).arg(operationWords(*op)).arg(second);
}

QString spokenNewProblem(int number, int opIndex, int first, int second) {
  return QStringLiteral("Problem %1: %2").arg(number).arg(spokenProblem(opIndex, first, second));
}

QString spokenTyped(int opIndex, int first, int second, const QString& typed) {
  return QStringLiteral("%1 equals %2").arg(spokenProblem(opIndex, first, second), typed);
}

QString spokenResults(std::span<const QString> lines, const QString& reward) {
  QStringList parts{QStringLiteral("Results")};
  for (const QString& line : lines)
    if (!line.isEmpty()) parts << line;
  if (!reward.isEmpty()) parts << reward;
  return parts.join(QStringLiteral(". "));
}

QString spokenReviewEntry(int position, int count, const WrongAnswer& entry) {
  return QStringLiteral("%1 of %2: %3. Your Answer: %4. Correct: %5")
      .arg(position)
      .arg(count)
      .arg(spokenProblem(operationNumber(entry.op), entry.first, entry.second))
      .arg(entry.given)
      .arg(correctAnswerText(entry));
}

QString spokenFact(int perRow, int rows) {
  return QStringLiteral("%1, %2 %3 of %4")
      .arg(spokenTyped(operationNumber(Operation::Multiplication), perRow, rows, QString::number(perRow * rows)))
      .arg(rows)
      .arg(rows == 1 ? QStringLiteral("row") : QStringLiteral("rows"))
      .arg(perRow);
}

}  // namespace quillbee
