#include "core/worksheet/WorksheetPage.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/base/Format.h"
#include "core/base/Random.h"
#include "core/base/WritingDirection.h"
#include "core/worksheet/ShuffleNumbers.h"

namespace quillbee {

namespace {

constexpr QChar kReturn = u'\r';

// The grid: ten columns of boxes 75 wide and ten rows 95 high, its top-left corner at (50, 110).
constexpr double kGridLeft = 50;
constexpr double kGridTop = 110;
constexpr double kBoxWidth = 75;
constexpr double kBoxHeight = 95;
constexpr int kBoxesPerRow = 10;
constexpr int kRows = 10;
constexpr double kGridRight = kGridLeft + kBoxesPerRow * kBoxWidth;
constexpr double kGridBottom = kGridTop + kRows * kBoxHeight;

constexpr double kHeadingX = 50;
constexpr double kHeadingY = 50;
constexpr double kPagePoints = 12;  // the heading and the problems
constexpr double kPointStep = 0.1;  // a smaller heading is set a tenth of a point at a time
constexpr double kPen = 1;          // lines one screen pixel wide (1/96 inch on paper)

constexpr Rgb kInk = rgbHex(0x000000);  // black

// The operations' names in the subtitle, each ended by the hyphen that joins it to the next.
const char* const kOperationNames[] = {
    //: An operation's name in the worksheet's subtitle, ended by the hyphen that joins it to the
    //: next one ("Addition-Subtraction"): keep the hyphen.
    QT_TRANSLATE_NOOP("Worksheet", "Addition-"),
    //: An operation's name in the worksheet's subtitle, ended by the hyphen that joins it to the
    //: next one ("Addition-Subtraction"): keep the hyphen.
    QT_TRANSLATE_NOOP("Worksheet", "Subtraction-"),
    //: An operation's name in the worksheet's subtitle, ended by the hyphen that joins it to the
    //: next one ("Multiplication-Division"): keep the hyphen.
    QT_TRANSLATE_NOOP("Worksheet", "Multiplication-"),
    //: An operation's name in the worksheet's subtitle, ended by the hyphen that joins it to the
    //: next one ("Multiplication-Division"): keep the hyphen.
    QT_TRANSLATE_NOOP("Worksheet", "Division-")};

int integerPart(double value) { return static_cast<int>(std::floor(value)); }

// The operation at which the count of ticked boxes, walked in order, reaches k. Should the
// count never reach it, the last ticked operation serves (multiplication when none is).
Operation tickedOperation(const std::array<bool, 4>& ticked, int k) {
  int count = 0;
  Operation last = Operation::Multiplication;
  for (Operation op : kOperations) {
    if (!ticked[static_cast<std::size_t>(operationCode(op))]) continue;
    last = op;
    if (++count == k) return op;
  }
  return last;
}

// A box of the grid; positions inside it are fractions of its width (x) and height (y).
struct Box {
  double x, y;
  double atX(double fraction) const { return x + fraction * kBoxWidth; }
  double atY(double fraction) const { return y + fraction * kBoxHeight; }
};

void drawStacked(Surface& s, const Box& box, const QString& sign, const QString& a, const QString& b) {
  printRightAligned(s, box.atX(0.65), box.atY(0.2), a, kInk);
  printCentred(s, box.atX(0.65), box.atY(0.4), b, kInk);
  s.printText(box.atX(0.375) - 0.5 * s.textWidth(sign), box.atY(0.4) - 0.5 * s.textHeight(QStringLiteral("0")), sign,
              kInk);
  s.drawLine(box.atX(0.325), box.atY(0.525), box.atX(0.725), box.atY(0.525), kPen, kInk);
}

void drawDivision(Surface& s, const Box& box, const QString& a, const QString& b) {
  printRightAligned(s, box.atX(0.7), box.atY(0.65), a, kInk);
  printCentred(s, box.atX(0.3), box.atY(0.65), b, kInk);
  s.drawLine(box.atX(0.45), box.atY(0.725), box.atX(0.45), box.atY(0.525), kPen, kInk);
  s.drawLine(box.atX(0.45), box.atY(0.525), box.atX(0.8), box.atY(0.525), kPen, kInk);
}

FontSpec pageFont() { return FontSpec{QStringLiteral("Courier New"), kPagePoints}; }

// The heading's two lines in "Courier New" at 12 points, or, where the paper is too narrow for a
// line at that size to end within the grid's width (A5, say), at the largest size in tenths of
// a point at which both do. The font is set on the surface; gives back whether it is smaller.
bool setHeadingFont(Surface& s, const WorksheetPage& content) {
  FontSpec font = pageFont();
  s.setFont(font);
  const double room = kGridRight - kHeadingX;
  for (int step = 0; step < 1000 && font.points > kPointStep; ++step) {
    const double widest = std::max(s.textWidth(content.heading), s.textWidth(content.subtitle));
    if (widest <= room) break;
    // The size at which the line would just fit, rounded down to a tenth; at least a tenth less
    // than now, where the face does not grow in proportion to its size.
    const double fitting = std::floor(font.points * room / widest / kPointStep) * kPointStep;
    font.points = std::max(kPointStep, std::min(fitting, font.points - kPointStep));
    s.setFont(font);
  }
  return font.points < kPagePoints;
}

}  // namespace

QString worksheetFactorText(std::int16_t factor) {
  // The factor is written with a space where a minus sign would stand.
  //: In the box that asks before printing a worksheet, under the ticked operations, when the practice
  //: factor is Random.
  return factor == -1 ? QCoreApplication::translate("Worksheet", "Factor: Random")
                      :  //: In the box that asks before printing a worksheet, under the ticked operations:
                         //: the practice factor, %1 the factor after a space (" 7").
             QCoreApplication::translate("Worksheet", "Factor:%1").arg(signSpaced(factor));
}

QString worksheetConfirmation(const QStringList& tickedCaptions, std::int16_t factor) {
  //: The first line of the box that asks before printing a worksheet; the ticked operations follow, one
  //: a line.
  QString text = QCoreApplication::translate("Worksheet", "Problems on Worksheet:") + kReturn + kReturn;
  for (const QString& caption : tickedCaptions) text += caption + kReturn;
  text += worksheetFactorText(factor);
  text += kReturn;
  text += kReturn;
  //: The last line of the box that asks before printing a worksheet.
  text += QCoreApplication::translate("Worksheet", "Make sure printer is on-line and ready.");
  return text;
}

QString worksheetSubtitle(const std::array<bool, 4>& ticked, std::int16_t factor) {
  QString names;
  for (std::size_t i = 0; i < ticked.size(); ++i) {
    if (ticked[i]) names += QCoreApplication::translate("Worksheet", kOperationNames[i]);
  }
  names.chop(1);  // the last hyphen
  //: The worksheet's subtitle: %1 the operations on it, such as "Addition-Subtraction".
  if (factor == -1) return QCoreApplication::translate("Worksheet", "%1, Factor: Random").arg(names);
  //: The worksheet's subtitle: %1 the operations on it, such as "Multiplication", %2 the factor.
  return QCoreApplication::translate("Worksheet", "%1, Factor: %2").arg(names).arg(factor);
}

QString worksheetHeading() {
  // The publisher's notice (its name and telephone number) is the same in every language.
  //: The heading at the top of the printed worksheet, in Courier New: %1 the publisher's name and
  //: telephone number. Keep the underscores, on which the child writes the score and the time; the
  //: whole heading is at most 75 letters.
  return QCoreApplication::translate("Worksheet", "Numblossom, %1  Score_________  Time_________")
      .arg(QStringLiteral("Brightleaf (360) 555-0142"));
}

std::array<WorksheetProblem, WorksheetPage::kProblems> chooseWorksheetProblems(const std::array<bool, 4>& ticked,
                                                                               std::int16_t typeCount,
                                                                               std::int16_t factor) {
  // Elements 1 to 10 (and 1 to 100) are used, as the shuffle fills them.
  std::array<std::int16_t, 11> firsts{};
  std::array<std::int16_t, 11> factors{};
  std::array<std::int16_t, 101> order{};
  ShuffleNumbers(10, firsts);
  ShuffleNumbers(10, factors);
  ShuffleNumbers(100, order);
  for (std::size_t i = 1; i <= 10; ++i) {
    firsts[i] = static_cast<std::int16_t>(firsts[i] - 1);
    factors[i] = factor == -1 ? static_cast<std::int16_t>(factors[i] - 1) : factor;
  }

  std::array<WorksheetProblem, WorksheetPage::kProblems> problems{};
  for (std::size_t i = 1; i <= 100; ++i) {
    // order(i) stands for one pair (p, q) of a first number and a factor; over the page every
    // pair comes up once.
    const int v = order[i];
    const int p = (v - 1) / 10 + 1;
    const int q = v - 10 * (p - 1);
    int a = firsts[static_cast<std::size_t>(p)];
    int b = factors[static_cast<std::size_t>(q)];
    const Operation op = tickedOperation(ticked, integerPart(Rnd() * typeCount) + 1);
    if (op == Operation::Subtraction) {
      a += b;  // (a + b) - b
    } else if (op == Operation::Division) {
      a *= b;  // (a x b) / b
      if (b == 0) {
        b = integerPart(Rnd() * 9) + 1;
        a = integerPart(Rnd() * 10) * b;
      }
    }
    problems[i - 1] = {op, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)};
  }
  return problems;
}

WorksheetPage makeWorksheetPage(const std::array<bool, 4>& ticked, std::int16_t typeCount, std::int16_t factor) {
  WorksheetPage page;
  page.heading = worksheetHeading();
  page.subtitle = worksheetSubtitle(ticked, factor);
  page.problems = chooseWorksheetProblems(ticked, typeCount, factor);
  return page;
}

void drawWorksheet(Surface& s, const WorksheetPage& content) {
  const bool smallerHeading = setHeadingFont(s, content);
  // A language written from right to left starts the heading's lines at the grid's right edge.
  const bool fromRight = writtenRightToLeft();
  auto lineStart = [&](const QString& line) { return fromRight ? kGridRight - s.textWidth(line) : kHeadingX; };
  s.printText(lineStart(content.heading), kHeadingY, content.heading, kInk);
  s.printText(lineStart(content.subtitle), kHeadingY + s.textHeight(content.heading), content.subtitle, kInk);
  if (smallerHeading) s.setFont(pageFont());

  s.drawBox(kGridLeft, kGridTop, kGridRight, kGridBottom, kInk);
  for (int k = 1; k <= 9; ++k) {
    const double y = kGridTop + kBoxHeight * k;
    const double x = kGridLeft + kBoxWidth * k;
    s.drawLine(kGridLeft, y, kGridRight, y, kPen, kInk);
    s.drawLine(x, kGridTop, x, kGridBottom, kPen, kInk);
  }

  Box box{kGridLeft, kGridTop};
  for (const WorksheetProblem& problem : content.problems) {
    const QString a = formatNumber(problem.first, u"#0");
    const QString b = formatNumber(problem.second, u"#0");
    if (problem.op == Operation::Division) {
      drawDivision(s, box, a, b);
    } else {
      drawStacked(s, box, operationSign(problem.op), a, b);
    }
    box.x += kBoxWidth;
    if (box.x >= kGridRight) {
      box.x = kGridLeft;
      box.y += kBoxHeight;
    }
  }
}

}  // namespace quillbee
