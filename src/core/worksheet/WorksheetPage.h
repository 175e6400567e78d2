#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "core/drawing/Surface.h"
#include "core/worksheet/WorksheetProblem.h"

namespace quillbee {

// The printed worksheet: a heading and a ten-by-ten grid of boxes with one problem each,
// drawn in page units with (0, 0) at the top left of the printable area and (850, 1100) at
// its bottom right.
struct WorksheetPage {
  static constexpr double kWidth = 850;
  static constexpr double kHeight = 1100;
  static constexpr int kProblems = 100;

  QString heading;                                     // the title line with the score and time blanks
  QString subtitle;                                    // the operations and the factor
  std::array<WorksheetProblem, kProblems> problems{};  // box by box, left to right, then top to bottom
};

// "Factor: Random" for the factor -1, otherwise "Factor: 7".
QString worksheetFactorText(std::int16_t factor);

// What the confirmation box lists: "Problems on Worksheet:", the captions of the ticked
// operation boxes, the factor and the reminder to ready the printer, lines ended by
// carriage returns.
QString worksheetConfirmation(const QStringList& tickedCaptions, std::int16_t factor);

// "Addition-Subtraction, Factor: 3": the ticked operations (addition, subtraction,
// multiplication, division) joined by hyphens, then the factor.
QString worksheetSubtitle(const std::array<bool, 4>& ticked, std::int16_t factor);

// "Numblossom, " with the publisher's notice, then the blanks for the score and the time.
QString worksheetHeading();

// The 100 problems from the ticked operations and the factor (-1 Random, or 0..9), drawing
// from Rnd(): three shuffles (the first numbers, the factors, the order of the boxes), then
// for each box its operation among the `typeCount` ticked ones and, for a division by 0, a
// divisor and a quotient instead. Subtraction and division are turned round so that every
// answer is a whole number from 0 up.
std::array<WorksheetProblem, WorksheetPage::kProblems> chooseWorksheetProblems(const std::array<bool, 4>& ticked,
                                                                               std::int16_t typeCount,
                                                                               std::int16_t factor);

// The heading, the subtitle and the problems together.
WorksheetPage makeWorksheetPage(const std::array<bool, 4>& ticked, std::int16_t typeCount, std::int16_t factor);

// Draws the page on a surface measured in page units: the heading in "Courier New" 12
// points (smaller, only as far as it must be, where a line of it would not end within the grid's
// width at that size), from the grid's left edge, or ending at its right one in a language
// written from right to left; the grid and the problems, all in black.
void drawWorksheet(Surface& page, const WorksheetPage& content);

}  // namespace quillbee
