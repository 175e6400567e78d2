#pragma once

#include <QString>
#include <optional>

#include "core/drawing/Surface.h"

namespace quillbee {

// A problem written as on paper on a surface of width W and height H, at the horizontal place
// `position` (a fraction of W; 0.5 centres it): for operations 1 to 3 (+, -, x) the first
// operand over the second with the sign, a rule and the answer row; for 4 (/) the long-division
// form with the answer row above the bracket. Everything is black but the answer row, which is
// written in `answerColour`. The surface is not cleared. The result is the top-left corner of
// the answer row's leftmost character (nothing for any other operation, which draws nothing).
std::optional<QPointF> drawProblem(Surface& s, int opIndex, double position, int first, int second,
                                   const QString& answerText, Rgb answerColour);

}  // namespace quillbee
