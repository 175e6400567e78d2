#pragma once

#include <QString>
#include <array>
#include <optional>

#include "core/practice/WrongAnswer.h"

namespace quillbee {

// The results of a run, as the results panel shows them.
int percentCorrect(int tried, int wrong);  // rounded, a half to even
// Seconds the run took: the count-up clock, or what the count-down used of its length.
int elapsedSeconds(int timerMode, int clock, int timeLimit);
std::array<QString, 4> resultsLines(int tried, int wrong, int timerMode, int elapsed);
// The reward for five or more answers: 0 first place (90 % and over), 1 (80 %), 2 (70 %),
// 3 honorable mention; none below five answers.
std::optional<int> rewardFor(int tried, int percent);

// The correct answer of a wrong-answer entry, as the review writes it.
QString correctAnswerText(const WrongAnswer& entry);

}  // namespace quillbee
