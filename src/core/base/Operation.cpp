#include "core/base/Operation.h"

#include <QCoreApplication>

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
      //: The times sign of the study table, the practice problems, the review, the fact picture and
      //: the worksheet (7 x 8): "x" in English. Write the sign your schools write: "·" (U+00B7) or
      //: "×" (U+00D7).
      return QCoreApplication::translate("Writing", "x");
    case Operation::Division:
      //: The division sign of the practice problems, the review and the worksheet when they divide
      //: (12 / 3), and of the option "Division (/)": "/" in English. Write the sign your schools
      //: write: ":" or "÷" (U+00F7).
      return QCoreApplication::translate("Writing", "/");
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
