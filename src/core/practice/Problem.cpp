#include "core/practice/Problem.h"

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

}  // namespace quillbee
