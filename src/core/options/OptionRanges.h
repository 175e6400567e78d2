#pragma once

#include <cstdint>

namespace quillbee {

// The values an option may take. Each range is written here once: the options reader keeps a
// value only inside it, the window's controls offer nothing outside it, and the clock counts
// within it.
struct OptionRange {
  std::int16_t lowest;
  std::int16_t highest;
};

// The pause after each answer, in milliseconds: none up to five seconds.
inline constexpr OptionRange kDelayRange{0, 5000};

// The count-down length, in steps of 30 seconds: 0:30 up to 30:00.
inline constexpr OptionRange kTimeLimitRange{1, 60};

}  // namespace quillbee
