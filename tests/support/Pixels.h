#pragma once

#include <QRgb>
#include <algorithm>
#include <cstdlib>

namespace quillbee::test {

// How far apart two colours are: the largest difference of their red, green and blue channels.
inline int channelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace quillbee::test
