#pragma once

#include "core/drawing/Surface.h"

namespace quillbee {

// How well two colours read on each other, from 1 (the same) to 21 (black on white), measured
// as the Web's accessibility guidelines measure it, from the colours' relative luminance.
double contrastRatio(Rgb a, Rgb b);

// A disabled control's text reads at least this well on its face.
inline constexpr double kDisabledContrast = 3.0;

// The text colour of a disabled control: its own colour dimmed towards its face, as far as it
// goes while it still reads at least kDisabledContrast on that face (a text that reads no better
// than that already is left as it is). The same pair always gives the same colour, whatever
// the desktop's colours.
Rgb dimmedText(Rgb text, Rgb face);

}  // namespace quillbee
