#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace quillbee {

// The program-wide state shared by the windows. Everything starts zero-filled and is filled
// by the start-up sequence.
inline QString gAppPath;                              // the program's folder followed by the separator
inline std::int16_t gMode = 0;                        // 0 Study, 1 Practice
inline std::int16_t gStudyType = 0;                   // study operation 1..4 (+, -, x, /)
inline std::int16_t gStudyFactor = 0;                 // study factor 0..9
inline std::array<std::int16_t, 5> gPracticeTypes{};  // elements 1..4: operation used in practice (1/0)
inline std::int16_t gPracticeFactor = 0;              // -1 Random, or 0..9
inline std::int16_t gTimerMode = 0;                   // 0 off, 1 count up, 2 count down
inline std::int16_t gTimeLimit = 0;                   // count-down length in 30-second steps, 1..60
inline std::int16_t gDelay = 0;                       // pause after each answer, milliseconds
inline std::int16_t gPicNumber = 0;                   // first number of the fact shown in the picture window
inline std::int16_t gPicFactor = 0;                   // factor of the study table on display

// Back to the zero-filled state of a fresh process (for tests).
void resetGlobals();

}  // namespace quillbee
