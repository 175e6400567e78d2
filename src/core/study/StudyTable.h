#pragma once

#include <QRectF>
#include <QString>
#include <optional>

#include "core/drawing/Surface.h"

namespace quillbee {

// The study table: the ten facts of one factor, i = 0..9, written as on paper in a grid of
// five columns and two rows. Study type 1 is addition, 2 subtraction, 3 multiplication (each
// in a column with the sign and an answer bar) and 4 division (under a division bracket); any
// other value leaves the grid empty. The surface is cleared first; text is drawn in
// `textColour` in whatever font the surface has.
void drawStudyTable(Surface& s, int studyType, int factor, Rgb textColour);

// The numbers of fact i (0..9) as the table writes them: upper <sign> lower = answer.
// Subtraction and division are written backwards from the answer ((i + f) - f = i,
// (i x f) / f = i), so that no answer is negative or broken. Nothing for no operation.
struct StudyFact {
  int upper, lower, answer;
};
std::optional<StudyFact> studyFact(int studyType, int fact, int factor);

// The cell of fact i (0..9) on a surface of the given scale: column i mod 5 and row i div 5 of
// five equal columns and two equal rows, facts 0..4 on the top row.
QRectF studyCell(int fact, double scaleWidth, double scaleHeight);

// The fact (0..4 on the top row, 5..9 on the bottom row) under the point (x, y) of a table
// drawn on a surface of the given scale: the cell whose left edge is the last one at or left
// of x (a point on a column boundary belongs to the column on its right), on the top row unless
// y is below the row boundary. A point off the table belongs to the nearest cell.
int studyFactAt(double x, double y, double scaleWidth, double scaleHeight);

// How the keyboard moves among the ten facts, in the order the table lays them out.
enum class StudyMove { Left, Right, Up, Down, First, Last };

// The fact a move goes to from `fact`: Left and Right step back and on in reading order (from
// the end of the top row to the start of the bottom one), Up and Down change the row in the
// same column, First and Last go to facts 0 and 9. A move past the table stays where it is.
int studyFactAfter(int fact, StudyMove move);

}  // namespace quillbee
