#include "core/practice/ClockText.h"

#include <cmath>

#include "core/base/Format.h"

namespace quillbee {

QString clockText(int seconds) {
  const double minutes = std::floor(seconds / 60.0);
  return formatNumber(minutes, u"#0") + u':' + formatNumber(seconds - 60.0 * minutes, u"00");
}

QString delayText(int milliseconds) { return formatNumber(milliseconds / 1000.0, u"0.00") + QStringLiteral(" sec"); }

}  // namespace quillbee
