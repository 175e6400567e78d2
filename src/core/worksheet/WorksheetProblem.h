#pragma once

#include <cstdint>

#include "core/base/Operation.h"

namespace quillbee {

// One problem of the worksheet as it is written in its box: first op second, no answer.
struct WorksheetProblem {
  Operation op = Operation::Multiplication;
  std::int16_t first = 0;
  std::int16_t second = 0;
  bool operator==(const WorksheetProblem&) const = default;
};

}  // namespace quillbee
