#include "core/practice/ProblemDrawing.h"

#include "core/base/Format.h"
#include "core/base/Operation.h"

namespace quillbee {

namespace {

constexpr Rgb kInk{0, 0, 0};
constexpr double kRulePen = 4;

}  // namespace

std::optional<QPointF> drawProblem(Surface& s, int opIndex, double position, int first, int second,
                                   const QString& answerText, Rgb answerColour) {
  const double W = roundHalfEven(s.scaleWidth());
  const double H = roundHalfEven(s.scaleHeight());
  const auto op = operationFromNumber(opIndex);
  if (!op) return std::nullopt;
  const double p = position;
  const QString a = formatNumber(first, u"#0");
  const QString b = formatNumber(second, u"#0");

  if (*op != Operation::Division) {
    const double column = (p + 0.075) * W;
    printRightAligned(s, column, 0.2 * H, a, kInk);
    printCentred(s, column, 0.375 * H, b, kInk);
    const QString sign = operationSign(*op);
    // The sign is centred on the height of one line of text.
    s.printText((p - 0.05) * W - s.textWidth(sign) / 2, 0.375 * H - s.textHeight(QStringLiteral("0")) / 2, sign, kInk);
    s.drawLine((p - 0.1) * W, 0.5 * H, (p + 0.15) * W, 0.5 * H, kRulePen, kInk);
    return printRightAligned(s, column, 0.625 * H, answerText, answerColour);
  }

  const double column = (p + 0.125) * W;
  printRightAligned(s, column, 0.55 * H, a, kInk);
  printCentred(s, (p - 0.125) * W, 0.55 * H, b, kInk);
  const double bar = (p - 0.05) * W;
  s.drawLine(bar, 0.65 * H, bar, 0.45 * H, kRulePen, kInk);
  s.drawLine(bar, 0.45 * H, (p + 0.2) * W, 0.45 * H, kRulePen, kInk);
  return printRightAligned(s, column, 0.325 * H, answerText, answerColour);
}

}  // namespace quillbee
