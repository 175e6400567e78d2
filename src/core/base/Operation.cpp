#include "core/base/Operation.h"

namespace quillbee {

std::optional<Operation> operationFromNumber(int number) { return operationFromCode(number - 1); }

std::optional<Operation> operationFromCode(int code) {
  if (code < 0 || code > 3) return std::nullopt;
  return kOperations[static_cast<std::size_t>(code)];
}

QString operationSign(Operation op) {
  switch (op) {
    case Operation::Addition:
      return QStringLiteral("+");
    case Operation::Subtraction:
      return QStringLiteral("-");
    case Operation::Multiplication:
      return QStringLiteral("x");
    case Operation::Division:
      return QStringLiteral("/");
  }
  return {};
}

int operationResult(Operation op, int first, int second) {
  switch (op) {
    case Operation::Addition:
      return first + second;
    case Operation::Subtraction:
      return first - second;
    case Operation::Multiplication:
      return first * second;
    case Operation::Division:
      return second == 0 ? 0 : first / second;
  }
  return 0;
}

}  // namespace quillbee
