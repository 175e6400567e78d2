#pragma once

#include <QString>
#include <initializer_list>
#include <span>

#include "core/practice/WrongAnswer.h"

namespace quillbee {

// What a screen reader says as a child practises, in words a child says: the sign of a problem
// is read out ("7 times 8", "63 divided by 7"), never spelt.

// A problem: "7 times 8"; empty for no operation.
QString spokenProblem(int opIndex, int first, int second);

// A new problem of a run, with its number in the run, so that no two in a row sound alike:
// "Problem 3: 7 times 8".
QString spokenNewProblem(int number, int opIndex, int first, int second);

// The answer as far as it has been typed: "7 times 8 equals 5".
QString spokenTyped(int opIndex, int first, int second, const QString& typed);

// A whole answer as it is judged, with one short word that says what the sound says: "7 times
// 8 equals 56, right", "7 times 8 equals 54, wrong".
QString spokenJudged(int opIndex, int first, int second, const QString& typed, bool right);

// Fact i (0..9) of the study table of `studyType` and `factor`, as practice says a problem and
// its answer: "3 times 4 equals 12", "7 minus 4 equals 3"; empty for no operation.
QString spokenStudyFact(int studyType, int fact, int factor);

// The results panel: its caption, its lines that are not empty and the reward, if any:
// "Results. Problems Tried: 5. Problems Correct: 5 (100%). Timer Off. First place ribbon".
QString spokenResults(std::span<const QString> lines, const QString& reward);

// One entry of the review, and where it stands in it: "1 of 2: 7 times 8. Your Answer: 54.
// Correct: 56".
QString spokenReviewEntry(int position, int count, const WrongAnswer& entry);

// The fact of a fact picture, as its column sum and its rows show it: "4 times 3 equals 12, 3 rows of 4".
QString spokenFact(int perRow, int rows);

// The run's clock as a child reads it: "0:42 left" counting down (timer mode 2), "Time 0:42"
// counting up (mode 1); empty with the timer off.
QString spokenClock(int timerMode, int seconds);

// What the practice picture shows during a run, all at once: the problem and what has been typed
// of its answer, the score lines and the clock: "Problem 3: 2 times 7. Tried 2, correct 1. 0:42
// left."; "Problem 3: 2 times 7 equals 1. Tried 2, correct 1." with the timer off and a digit typed.
QString spokenRunState(int number, int opIndex, int first, int second, const QString& typed, int tried, int correct,
                       const QString& clock);

// A run stopped before anything was answered: "Practice stopped".
QString spokenPracticeStopped();

// A run stopped by its clock, said before its results: "Time is up".
QString spokenTimeUp();

// The button that Enter presses, by its caption without the access key's "&": "Enter: Review".
QString spokenEnterPresses(const QString& caption);

// The pause after each answer, as its label shows it: "Pause 1.05 sec".
QString spokenPause(const QString& shown);

// Several things said at once, in their order, leaving out the empty ones: "Problem 4: 3 times 7.
// 3 times 7 equals 2".
QString spokenInTurn(std::span<const QString> parts);
inline QString spokenInTurn(std::initializer_list<QString> parts) {
  return spokenInTurn(std::span<const QString>(parts.begin(), parts.size()));
}

}  // namespace quillbee
