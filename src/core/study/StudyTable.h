#pragma once

#include <QString>

#include "core/drawing/Surface.h"

namespace quillbee {

// The study table: the ten facts of one factor, i = 0..9, written as on paper in a grid of
// five columns and two rows. Study type 1 is addition, 2 subtraction, 3 multiplication (each
// in a column with the sign and an answer bar) and 4 division (under a division bracket); any
// other value leaves the grid empty. The surface is cleared first; text is drawn in
// `textColour` in whatever font the surface has.
void drawStudyTable(Surface& s, int studyType, int factor, Rgb textColour);

// The ten facts as a screen reader says them: "0 x 7 = 0, 1 x 7 = 7, ..." (empty for no
// operation).
QString studyTableText(int studyType, int factor);

// The fact (0..4 on the top row, 5..9 on the bottom row) under the point (x, y) of a table
// drawn on a surface of the given scale. A point on the row boundary belongs to the top row.
int studyFactAt(double x, double y, double scaleWidth, double scaleHeight);

}  // namespace quillbee
