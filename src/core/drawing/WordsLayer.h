#pragma once

// A picture with words is kept as its drawing without the words, shared by every language, and
// for each language a small layer of its words: the words' pixels drawn alone on transparency,
// and the few pixels where laying them on the drawing differs from drawing the whole picture at
// once (a rounding of the blend), kept as the bits that differ. The build makes both layers from
// the drawing; the program lays them on with the same arithmetic, so the picture it shows is the
// whole drawing's, bit for bit.
//
// This header is read by the build tool as well as by the program: plain functions on 32-bit
// premultiplied pixels (alpha in the top byte), nothing of Qt.
#include <cstddef>
#include <cstdint>

namespace quillbee {

// Where a language's words lie in one bitmap of a picture, in device pixels.
struct WordsBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A pixel times an alpha of 0..255, each channel rounded to the nearest.
constexpr std::uint32_t scaledPixel(std::uint32_t pixel, std::uint32_t alpha) {
  std::uint32_t t = (pixel & 0xff00ffu) * alpha;
  t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
  std::uint32_t u = ((pixel >> 8) & 0xff00ffu) * alpha;
  u = (u + ((u >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
  return u | t;
}

// `over` laid on `under`, both premultiplied.
constexpr std::uint32_t pixelOver(std::uint32_t over, std::uint32_t under) {
  return over + scaledPixel(under, 255u - (over >> 24));
}

// Lays the words on the bitmap (`stride` pixels a row) within `box`: each pixel of the words over
// the drawing's, then the bits of the difference flipped. `words` and `difference` hold the box's
// pixels row after row.
inline void layWords(std::uint32_t* bitmap, std::size_t stride, WordsBox box, const std::uint32_t* words,
                     const std::uint32_t* difference) {
  for (int y = 0; y < box.height; ++y) {
    std::uint32_t* row = bitmap + (static_cast<std::size_t>(box.y) + static_cast<std::size_t>(y)) * stride +
                         static_cast<std::size_t>(box.x);
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(box.width);
    for (int x = 0; x < box.width; ++x) {
      const std::size_t i = at + static_cast<std::size_t>(x);
      row[x] = pixelOver(words[i], row[x]) ^ difference[i];
    }
  }
}

}  // namespace quillbee
