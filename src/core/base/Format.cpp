#include "core/base/Format.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace quillbee {

namespace {

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

// The digits of `magnitude` (0 or more) rounded to `decimals` places, a half away from zero,
// without a decimal point: the last `decimals` digits are the fraction. The rounding works on the
// shortest decimal text that reads back as the same double, which is the number a person would
// write down (0.145, not 0.14499999999999999).
QString roundedDigits(double magnitude, int decimals) {
  std::array<char, 400> text{};
  const auto [last, error] = std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed);
  if (error != std::errc()) return QString::number(magnitude, 'f', decimals).remove(u'.');
  const std::string_view written(text.data(), static_cast<std::size_t>(last - text.data()));
  const std::size_t point = written.find('.');
  std::string digits(written.substr(0, point));
  std::string fraction(point == std::string_view::npos ? std::string_view() : written.substr(point + 1));
  fraction.resize(static_cast<std::size_t>(decimals) + 1, '0');
  const bool up = fraction.back() >= '5';
  fraction.pop_back();
  digits += fraction;
  for (auto it = digits.rbegin(); up && it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return QString::fromStdString(digits);
    }
    *it = '0';
  }
  if (up) digits.insert(digits.begin(), '1');
  return QString::fromStdString(digits);
}

}  // namespace

// The default rounding mode, which the program never changes, takes a half to the even neighbour.
double roundHalfEven(double value) { return std::nearbyint(value); }

std::int16_t toInt16(double value) {
  if (std::isnan(value)) return 0;
  const double r = roundHalfEven(value);
  if (r >= std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (r <= std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(r);
}

QString signSpaced(long long value) {
  return value < 0 ? QString::number(value) : QStringLiteral(" ") + QString::number(value);
}

QString formatNumber(double value, QStringView pattern) {
  // Find the numeric section: the first run of placeholders with at most one decimal point.
  qsizetype start = 0;
  while (start < pattern.size() && !isPlaceholder(pattern[start]) && pattern[start] != u'.') ++start;
  qsizetype end = start;
  bool seenPoint = false;
  while (end < pattern.size() && (isPlaceholder(pattern[end]) || (pattern[end] == u'.' && !seenPoint))) {
    if (pattern[end] == u'.') seenPoint = true;
    ++end;
  }
  const QStringView prefix = pattern.first(start);
  const QStringView numeric = pattern.sliced(start, end - start);
  const QStringView suffix = pattern.sliced(end);

  const qsizetype point = numeric.indexOf(u'.');
  const QStringView intPart = point < 0 ? numeric : numeric.first(point);
  const QStringView fracPart = point < 0 ? QStringView() : numeric.sliced(point + 1);
  const int intZeros = static_cast<int>(intPart.count(u'0'));
  const int decimals = static_cast<int>(fracPart.size());

  QString digits = roundedDigits(std::isfinite(value) ? std::fabs(value) : 0.0, decimals);
  const bool negative = value < 0 && std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c != u'0'; });
  while (digits.size() < decimals + 1) digits.prepend(u'0');
  QString whole = digits.first(digits.size() - decimals);
  QString frac = digits.sliced(digits.size() - decimals);
  // Drop trailing optional decimals ("#") that are zero.
  for (qsizetype i = decimals - 1; i >= 0 && fracPart[i] == u'#' && frac.endsWith(u'0'); --i) frac.chop(1);

  if (whole == u"0" && intZeros == 0) whole.clear();
  while (whole.size() < intZeros) whole.prepend(u'0');

  QString out = prefix.toString();
  if (negative) out += u'-';
  out += whole;
  if (point >= 0) out += u'.' + frac;
  out += suffix;
  return out;
}

QString decimalMark() {
  //: The decimal mark of numbers such as the pause of 1.00 seconds and the time per problem: "." in
  //: English, "," where the schools write a decimal comma.
  return QCoreApplication::translate("Writing", ".");
}

QString localNumber(double value, QStringView pattern) {
  QString text = formatNumber(value, pattern);
  const qsizetype point = text.indexOf(u'.');
  if (point >= 0 && pattern.contains(u'.')) text.replace(point, 1, decimalMark());
  return text;
}

QString percentText(const QString& number) {
  //: A percentage in the results, %1 being the number: "80%" in English. Write the space your
  //: schools put before the sign, if any, as a no-break space (U+00A0) or a narrow no-break space
  //: (U+202F), so that the sign never starts a line.
  return QCoreApplication::translate("Writing", "%1%").arg(number);
}

QString quotedText(const QString& text) {
  //: Quotation marks around a file's, a folder's or a printer's name in a message, %1 being the
  //: name: "name" in English. Write your language's own marks, with a no-break space inside them
  //: where your language puts a space.
  return QCoreApplication::translate("Writing", "\"%1\"").arg(text);
}

QString pathForMessage(const QString& path) {
  // Where the text's own rules would let a line break: before position p.
  std::vector<bool> breakable(static_cast<std::size_t>(path.size()) + 1, false);
  QTextBoundaryFinder lines(QTextBoundaryFinder::Line, path);
  for (qsizetype p = lines.toNextBoundary(); p != -1; p = lines.toNextBoundary())
    breakable[static_cast<std::size_t>(p)] = true;
  qsizetype firstName = 0;  // where the first name begins, after the leading "/"
  while (firstName < path.size() && path.at(firstName) == u'/') ++firstName;
  QString out{QChar(kWordJoiner)};
  for (qsizetype i = 0; i < path.size(); ++i) {
    if (i > 0) {
      const bool afterName = path.at(i - 1) == u'/' && path.at(i) != u'/' && i - 1 > firstName;
      const bool breaks = breakable[static_cast<std::size_t>(i)];
      if (afterName && !breaks) out += QChar(kZeroWidthSpace);
      if (!afterName && breaks) out += QChar(kWordJoiner);
    }
    out += path.at(i);
  }
  return out + QChar(kWordJoiner);
}

}  // namespace quillbee
