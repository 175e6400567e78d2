#pragma once

namespace quillbee {

// The system beep, for a key that is refused.
void Beep();
// How many beeps the program has sounded (tests read it).
int beepCount();

}  // namespace quillbee
