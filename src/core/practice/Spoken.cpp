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
      //: Heard from a screen reader in a problem read aloud ("7 plus 8"): the operation's word.
      return QCoreApplication::translate("Spoken", "plus");
    case Operation::Subtraction:
      //: Heard from a screen reader in a problem read aloud ("8 minus 7"): the operation's word.
      return QCoreApplication::translate("Spoken", "minus");
    case Operation::Multiplication:
      //: Heard from a screen reader in a problem read aloud ("7 times 8"): the operation's word.
      return QCoreApplication::translate("Spoken", "times");
    case Operation::Division:
      //: Heard from a screen reader in a problem read aloud ("56 divided by 8"): the operation's word.
      return QCoreApplication::translate("Spoken", "divided by");
  }
  return {};
}

}  // namespace

QString spokenProblem(int opIndex, int first, int second) {
  const auto op = operationFromNumber(opIndex);
  if (!op) return {};
  //: A problem as a screen reader reads it: %1 the first number, %2 the operation's word ("times"), %3
  //: the second number.
  return QCoreApplication::translate("Spoken", "%1 %2 %3", "first number, operation, second number")
      .arg(first)
      .arg(operationWords(*op))
      .arg(second);
}

namespace {

// A problem of a run, in words, after its number in the run.
QString numberedProblem(int number, const QString& words) {
  //: Heard from a screen reader as each problem of a run comes up: %1 its number in the run, %2 the
  //: problem in words.
  return QCoreApplication::translate("Spoken", "Problem %1: %2").arg(number).arg(words);
}

}  // namespace

QString spokenNewProblem(int number, int opIndex, int first, int second) {
  return numberedProblem(number, spokenProblem(opIndex, first, second));
}

QString spokenTyped(int opIndex, int first, int second, const QString& typed) {
  //: Heard as the answer is typed, and as a fact of the study table is chosen: %1 the problem in words,
  //: %2 the answer.
  return QCoreApplication::translate("Spoken", "%1 equals %2").arg(spokenProblem(opIndex, first, second), typed);
}

QString spokenJudged(int opIndex, int first, int second, const QString& typed, bool right) {
  //: Heard when an answer is judged right: %1 the problem with its answer in words ("7 times 8 equals
  //: 56").
  return (right ? QCoreApplication::translate("Spoken", "%1, right", "a whole answer, judged right")
                :  //: Heard when an answer is judged wrong: %1 the problem with its answer in words ("7
                   //: times 8 equals 54").
              QCoreApplication::translate("Spoken", "%1, wrong", "a whole answer, judged wrong"))
      .arg(spokenTyped(opIndex, first, second, typed));
}

QString spokenStudyFact(int studyType, int fact, int factor) {
  const auto numbers = studyFact(studyType, fact, factor);
  if (!numbers) return {};
  return spokenTyped(studyType, numbers->upper, numbers->lower, QString::number(numbers->answer));
}

QString spokenResults(std::span<const QString> lines, const QString& reward) {
  //: Heard first when the results show after a run; the results' lines follow.
  QStringList parts{QCoreApplication::translate("Spoken", "Results")};
  for (const QString& line : lines) parts << line;
  parts << reward;
  return spokenInTurn(std::span<const QString>(parts.constData(), std::size_t(parts.size())));
}

QString spokenInTurn(std::span<const QString> parts) {
  QStringList said;
  for (const QString& part : parts)
    if (!part.isEmpty()) said << part;
  return said.join(QStringLiteral(". "));
}

QString spokenReviewEntry(int position, int count, const WrongAnswer& entry) {
  //: Heard for each wrong answer in the review: %1 its place, %2 how many there are, %3 the problem in
  //: words, %4 the child's answer, %5 the right one.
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
  //: Heard when the fact picture is built: %1 the fact in words, %2 the number of rows (one), %3 the
  //: shapes in each row.
  return (rows == 1 ? QCoreApplication::translate("Spoken", "%1, %2 row of %3")
                    :  //: Heard when the fact picture is built: %1 the fact in words, %2 the number of
                       //: rows (two or more), %3 the shapes in each row.
              QCoreApplication::translate("Spoken", "%1, %2 rows of %3"))
      .arg(fact)
      .arg(rows)
      .arg(perRow);
}

QString spokenClock(int timerMode, int seconds) {
  switch (timerMode) {
    case 1:
      //: The clock counting up, as a screen reader tells the state of a run: %1 the time, as 0:42.
      return QCoreApplication::translate("Spoken", "Time %1", "the clock counting up: Time 0:42")
          .arg(clockText(seconds));
    case 2:
      //: The clock counting down, as a screen reader tells the state of a run: %1 the time left, as
      //: 0:42.
      return QCoreApplication::translate("Spoken", "%1 left", "the clock counting down: 0:42 left")
          .arg(clockText(seconds));
    default:
      return {};
  }
}

QString spokenRunState(int number, int opIndex, int first, int second, const QString& typed, int tried, int correct,
                       const QString& clock) {
  const QString problem = numberedProblem(
      number, typed.isEmpty() ? spokenProblem(opIndex, first, second) : spokenTyped(opIndex, first, second, typed));
  const QString score =
      //: The score of a run, as a screen reader tells its state: %1 the problems tried, %2 those answered
      //: right.
      QCoreApplication::translate("Spoken", "Tried %1, correct %2", "the score lines: problems tried, problems correct")
          .arg(tried)
          .arg(correct);
  return spokenInTurn({problem, score, clock}) + u'.';
}

QString spokenPracticeStopped() {
  //: What a screen reader says when the child stops a run before answering anything.
  return QCoreApplication::translate("Spoken", "Practice stopped");
}

QString spokenTimeUp() {
  //: What a screen reader says when the count-down reaches 0:00, before the results.
  return QCoreApplication::translate("Spoken", "Time is up");
}

QString spokenEnterPresses(const QString& caption) {
  //: Heard at the end of the results: %1 the caption of the button that the Enter key presses.
  return QCoreApplication::translate("Spoken", "Enter: %1", "the button that the Enter key presses")
      .arg(QString(caption).remove(u'&'));
}

QString spokenPause(const QString& shown) {
  //: Heard after the pause after each answer was changed on its scroll bar: %1 the pause as its
  //: label shows it (1.05 sec).
  return QCoreApplication::translate("Spoken", "Pause %1", "the pause after each answer: Pause 1.05 sec").arg(shown);
}

}  // namespace quillbee
