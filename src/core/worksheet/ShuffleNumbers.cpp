#include "core/worksheet/ShuffleNumbers.h"

#include <algorithm>
#include <utility>

#include "core/base/Random.h"

namespace quillbee {

void ShuffleNumbers(std::int16_t n, std::span<std::int16_t> list) {
  if (list.empty()) return;
  const auto last = static_cast<std::int16_t>(std::min<std::size_t>(list.size() - 1, 32767));
  n = std::min(n, last);
  for (std::int16_t i = 1; i <= n; ++i) list[static_cast<std::size_t>(i)] = i;
  for (std::int16_t i = n; i >= 2; --i) {
    const int j = std::clamp(static_cast<int>(Rnd() * i) + 1, 1, static_cast<int>(i));
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  }
}

}  // namespace quillbee
