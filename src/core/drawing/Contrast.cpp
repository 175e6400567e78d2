#include "core/drawing/Contrast.h"

#include <algorithm>
#include <cmath>

namespace quillbee {

namespace {

double luminance(Rgb c) {
  auto linear = [](std::uint8_t channel) {
    const double v = channel / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

Rgb mix(Rgb from, Rgb to, double towards) {
  auto channel = [towards](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * towards));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

// How far a disabled text goes towards its face at most: half way, as a desktop greys it.
constexpr double kMostDimmed = 0.5;
constexpr int kSteps = 50;

}  // namespace

double contrastRatio(Rgb a, Rgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb dimmedText(Rgb text, Rgb face) {
  for (int step = kSteps; step > 0; --step) {
    const Rgb dimmed = mix(text, face, kMostDimmed * step / kSteps);
    if (contrastRatio(dimmed, face) >= kDisabledContrast) return dimmed;
  }
  return text;
}

}  // namespace quillbee
