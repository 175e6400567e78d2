#include "core/drawing/Surface.h"

#include <array>

namespace quillbee {

Rgb paletteColour(int index) {
  static constexpr std::array<Rgb, 16> palette{{
      rgbHex(0x000000),
      rgbHex(0x000080),
      rgbHex(0x008000),
      rgbHex(0x008080),
      rgbHex(0x800000),
      rgbHex(0x800080),
      rgbHex(0x808000),
      rgbHex(0xC0C0C0),
      rgbHex(0x808080),
      rgbHex(0x0000FF),
      rgbHex(0x00FF00),
      rgbHex(0x00FFFF),
      rgbHex(0xFF0000),
      rgbHex(0xFF00FF),
      rgbHex(0xFFFF00),
      rgbHex(0xFFFFFF),
  }};
  return palette[static_cast<std::size_t>(index) & 15u];
}

void printCentred(Surface& s, double x, double y, const QString& text, Rgb colour) {
  s.printText(x - 0.5 * s.textWidth(text), y - 0.5 * s.textHeight(text), text, colour);
}

QPointF printRightAligned(Surface& s, double x, double y, const QString& text, Rgb colour) {
  QPointF leftmost{x, y};
  for (qsizetype k = 1; k <= text.size(); ++k) {
    const QString c = text.at(text.size() - k);
    const double w = s.textWidth(c);
    leftmost = {x - static_cast<double>(k - 1) * w - 0.5 * w, y - 0.5 * s.textHeight(c)};
    s.printText(leftmost.x(), leftmost.y(), c, colour);
  }
  return leftmost;
}

}  // namespace quillbee
