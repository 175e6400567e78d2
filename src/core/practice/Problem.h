#pragma once

#include <array>
#include <cstdint>

#include "core/base/Operation.h"

namespace quillbee {

// One practice problem: first op second = answer. The second operand is always the factor.
struct Problem {
  std::int16_t first = 0;
  std::int16_t second = 0;
  std::int16_t answer = 0;
  Operation op = Operation::Multiplication;
};

// The next problem, drawn from the program's generator in this order: the factor (only when
// `practiceFactor` is -1, Random: 1..9 while division is ticked, else 0..9), the operation (the
// k-th of the `typeCount` ticked ones), then the digit that makes the first operand. No answer
// is ever negative or fractional.
Problem chooseProblem(int practiceFactor, const std::array<bool, 4>& ticked, int typeCount);

// Digits a child types for an answer: 2 from 10 on, else 1.
std::int16_t digitsOf(int answer);

}  // namespace quillbee
