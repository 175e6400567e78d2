#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/options/OptionRanges.h"

namespace quillbee {

// The practice clock stops a run when a count-up reaches this many seconds (30:00) or a
// count-down reaches 0; it never reads less than 0 or more than this.
inline constexpr std::int16_t kCountUpLimit = 1800;
// The count-down length (gTimeLimit, within kTimeLimitRange) counts in steps of this many seconds.
inline constexpr std::int16_t kTimeLimitStepSeconds = 30;

// The seconds a count-down of `timeLimit` steps starts from.
std::int16_t countDownSeconds(int timeLimit);

// The practice clock's reading for a number of seconds: whole minutes without padding, a
// colon, then two-digit seconds ("0:05", "9:05", "30:00"). Minutes do not roll over into hours.
QString clockText(int seconds);

// The pause after an answer, in seconds: "1.00 sec" for 1000 milliseconds, "0.05 sec" for 50.
QString delayText(int milliseconds);

// The clock as the timer option sets it: 0:00 counting up (mode 1), the whole length counting
// down (mode 2); nothing with the timer off.
std::optional<std::int16_t> clockStart(int timerMode, int timeLimit);

// One tick of the running clock: count up or down by a second, never past 0 or kCountUpLimit;
// `stop` when it reaches its limit.
struct ClockTick {
  std::int16_t clock = 0;
  bool stop = false;
};
ClockTick tickClock(bool countingUp, std::int16_t clock);

// Whether the clock of that timer option has reached the limit that stops a run (never with the
// timer off).
bool clockRanOut(int timerMode, std::int16_t clock);

// The count-down length after an arrow press, or nothing at the end of kTimeLimitRange.
std::optional<std::int16_t> spinTimeLimit(std::int16_t timeLimit, bool up);

}  // namespace quillbee
