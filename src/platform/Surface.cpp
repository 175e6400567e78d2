#include "platform/Surface.h"

#include <array>

namespace quillbee {

Rgb paletteColour(int index) {
  static constexpr std::array<Rgb, 16> palette{{
      rgbHex(0x000000), rgbHex(0x000080), rgbHex(0x008000), rgbHex(0x008080),
      rgbHex(0x800000), rgbHex(0x800080), rgbHex(0x808000), rgbHex(0xC0C0C0),
      rgbHex(0x808080), rgbHex(0x0000FF), rgbHex(0x00FF00), rgbHex(0x00FFFF),
      rgbHex(0xFF0000), rgbHex(0xFF00FF), rgbHex(0xFFFF00), rgbHex(0xFFFFFF),
  }};
  return palette[static_cast<std::size_t>(index) & 15u];
}

}  // namespace quillbee
