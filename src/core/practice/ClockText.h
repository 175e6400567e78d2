#pragma once

#include <QString>

namespace quillbee {

// The practice clock's reading for a number of seconds: whole minutes without padding, a
// colon, then two-digit seconds ("0:05", "9:05", "30:00"). Minutes do not roll over into hours.
QString clockText(int seconds);

// The pause after an answer, in seconds: "1.00 sec" for 1000 milliseconds, "0.05 sec" for 50.
QString delayText(int milliseconds);

}  // namespace quillbee
