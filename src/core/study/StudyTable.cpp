#include "core/study/StudyTable.h"

#include <QString>

#include "core/base/Format.h"
#include "core/base/Operation.h"

namespace quillbee {

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 2;
constexpr int kFacts = 10;

constexpr int kGridColour = 9;  // blue
constexpr int kInkColour = 0;   // black: answer bars and division brackets
constexpr double kGridPen = 2;
constexpr double kBarPen = 4;
constexpr double kBracketPen = 3;

// One cell of the grid: its top-left corner and size, in the surface's scale units. Positions
// inside it are given as fractions of the cell's width (x) and height (y).
struct Cell {
  double x, y, w, h;
  double atX(double fraction) const { return x + fraction * w; }
  double atY(double fraction) const { return y + fraction * h; }
};

struct ColumnFact {
  int upper, lower, answer;
  QString upperPattern, answerPattern;
  QString sign;
};

// Subtraction is written as (i + f) - f = i, so that no answer is negative.
ColumnFact columnFact(Operation op, int i, int f) {
  if (op == Operation::Subtraction) return {i + f, f, i, QStringLiteral("#0"), QStringLiteral("0"), operationSign(op)};
  return {i, f, operationResult(op, i, f), QStringLiteral("0"), QStringLiteral("#0"), operationSign(op)};
}

void drawColumnFact(Surface& s, const Cell& cell, const ColumnFact& fact, Rgb colour) {
  printRightAligned(s, cell.atX(0.75), cell.atY(0.16), formatNumber(fact.upper, fact.upperPattern), colour);
  printCentred(s, cell.atX(0.75), cell.atY(0.45), formatNumber(fact.lower, u"0"), colour);
  // The sign sits on the lower number's line, centred on the height of a digit.
  const double signX = cell.atX(0.25) - 0.5 * s.textWidth(fact.sign);
  s.printText(signX, cell.atY(0.45) - 0.5 * s.textHeight(QStringLiteral("0")), fact.sign, colour);
  s.drawLine(cell.atX(0.05), cell.atY(0.62), cell.atX(0.95), cell.atY(0.62), kBarPen, paletteColour(kInkColour));
  printRightAligned(s, cell.atX(0.75), cell.atY(0.81), formatNumber(fact.answer, fact.answerPattern), colour);
}

void drawDivisionFact(Surface& s, const Cell& cell, int i, int f, Rgb colour) {
  printRightAligned(s, cell.atX(0.825), cell.atY(0.75), formatNumber(i * f, u"#0"), colour);
  printCentred(s, cell.atX(0.175), cell.atY(0.75), formatNumber(f, u"0"), colour);
  const Rgb ink = paletteColour(kInkColour);
  s.drawLine(cell.atX(0.35), cell.atY(0.95), cell.atX(0.35), cell.atY(0.5), kBracketPen, ink);
  s.drawLine(cell.atX(0.35), cell.atY(0.5), cell.atX(0.95), cell.atY(0.5), kBracketPen, ink);
  printRightAligned(s, cell.atX(0.825), cell.atY(0.3), formatNumber(i, u"0"), colour);
}

}  // namespace

void drawStudyTable(Surface& s, int studyType, int factor, Rgb textColour) {
  s.clear();
  const double width = s.scaleWidth();
  const double height = s.scaleHeight();
  const double cellW = roundHalfEven(width / kColumns);
  const double cellH = roundHalfEven(height / kRows);

  const Rgb gridColour = paletteColour(kGridColour);
  for (int k = 1; k < kColumns; ++k) s.drawLine(k * cellW, 0, k * cellW, height, kGridPen, gridColour);
  s.drawLine(0, cellH, width, cellH, kGridPen, gridColour);

  const auto op = operationFromNumber(studyType);
  if (!op) return;
  for (int i = 0; i < kFacts; ++i) {
    const Cell cell{(i % kColumns) * cellW, (i / kColumns) * cellH, cellW, cellH};
    if (*op == Operation::Division)
      drawDivisionFact(s, cell, i, factor, textColour);
    else
      drawColumnFact(s, cell, columnFact(*op, i, factor), textColour);
  }
}

std::optional<StudyFact> studyFact(int studyType, int fact, int factor) {
  const auto op = operationFromNumber(studyType);
  if (!op) return std::nullopt;
  if (*op == Operation::Division) return StudyFact{fact * factor, factor, fact};
  const ColumnFact c = columnFact(*op, fact, factor);
  return StudyFact{c.upper, c.lower, c.answer};
}

QRectF studyCell(int fact, double scaleWidth, double scaleHeight) {
  const double w = scaleWidth / kColumns;
  const double h = scaleHeight / kRows;
  return QRectF((fact % kColumns) * w, (fact / kColumns) * h, w, h);
}

int studyFactAt(double x, double y, double scaleWidth, double scaleHeight) {
  // Written so that a point off the surface (or a zero-sized surface) still gives a cell.
  int column = 0;
  for (int c = 1; c < kColumns; ++c)
    if (x >= studyCell(c, scaleWidth, scaleHeight).left()) column = c;
  const bool bottom = y > studyCell(kColumns, scaleWidth, scaleHeight).top();
  return column + (bottom ? kColumns : 0);
}

int studyFactAfter(int fact, StudyMove move) {
  int to = fact;
  switch (move) {
    case StudyMove::Left:
      to = fact - 1;
      break;
    case StudyMove::Right:
      to = fact + 1;
      break;
    case StudyMove::Up:
      to = fact - kColumns;
      break;
    case StudyMove::Down:
      to = fact + kColumns;
      break;
    case StudyMove::First:
      return 0;
    case StudyMove::Last:
      return kFacts - 1;
  }
  return to >= 0 && to < kFacts ? to : fact;
}

}  // namespace quillbee
