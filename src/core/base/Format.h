#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace quillbee {

// Formats a number with a picture pattern such as "0", "00", "#0", "##0", "0.00" or "#0.00".
// '0' is a digit that is always shown, '#' one shown only when needed; the integer part is
// never cut short. Text around the digits is kept as it stands: "x 0" turns 4 into "x 4".
//
// A value is rounded to the pattern's decimals as the decimal number it stands for (the shortest
// decimal that reads back as the same double), a half away from zero: 29 s over 40 problems is
// 0.725 and shows "0.73". QString::number(v, 'f', 2) and QLocale round the exact binary value
// instead, which lies just below 0.725, and show "0.72"; that is why this function is ours.
QString formatNumber(double value, QStringView pattern);

// The same number as the program's language writes it: the pattern and the rounding are the same,
// the decimal mark is the language's ("1.00" in English, "1,00" in German).
QString localNumber(double value, QStringView pattern);

// The decimal mark of the program's language: "." in English.
QString decimalMark();

// A percentage as the program's language writes it, from its number already formatted: "80%" in
// English, "80 %" in German.
QString percentText(const QString& number);

// A name quoted as the program's language quotes it: "name" in English, „name“ in German.
QString quotedText(const QString& text);

// A whole number with room for its sign: " 7" for 7, "-1" for -1.
QString signSpaced(long long value);

// A real stored into a 16-bit integer: the nearest whole number, an exact half to the
// even neighbour (12.5 gives 12, 87.5 gives 88); values beyond the range saturate.
std::int16_t toInt16(double value);

// The nearest whole number, an exact half to the even neighbour.
double roundHalfEven(double value);

// A file's or a folder's path as a message writes it, for a box that wraps its text: its lines
// may break after a "/" that ends a folder's name and nowhere else, so every name stays whole
// (its spaces and hyphens too), the leading "/" stays with the first name, and nothing comes
// between the path and the quotation marks around it. The marks that say so are invisible:
// a word joiner (U+2060) where the line could break otherwise, and a zero-width space (U+200B)
// after a "/" where it could not.
QString pathForMessage(const QString& path);

// The characters pathForMessage adds to a path.
inline constexpr char16_t kWordJoiner = u'\u2060';
inline constexpr char16_t kZeroWidthSpace = u'\u200b';

}  // namespace quillbee
