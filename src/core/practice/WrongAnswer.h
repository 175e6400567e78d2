#pragma once

#include <cstdint>

#include "core/base/Operation.h"

namespace quillbee {

// One entry of the wrong-answer list: the problem and what the child typed.
struct WrongAnswer {
  std::int16_t first = 0;
  std::int16_t second = 0;
  std::int16_t given = 0;
  Operation op = Operation::Addition;
  bool operator==(const WrongAnswer&) const = default;
};

}  // namespace quillbee
