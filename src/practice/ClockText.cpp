#include "practice/ClockText.h"

#include <cmath>

#include "platform/Format.h"

namespace quillbee {

QString clockText(int seconds) {
  const double minutes = std::floor(seconds / 60.0);
  return formatNumber(minutes, u"#0") + u':' + formatNumber(seconds - 60.0 * minutes, u"00");
}

}  // namespace quillbee
