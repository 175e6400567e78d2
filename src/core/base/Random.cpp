#include "core/base/Random.h"

#include <QTime>
#include <cstdint>
#include <random>

namespace quillbee {

namespace {

std::mt19937_64& generator() {
  static std::mt19937_64 g{0x5eed};
  return g;
}

RandomSource* source = nullptr;

}  // namespace

void Randomize() {
  // The milliseconds since midnight make the seed.
  const auto ms = static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
  std::seed_seq seq{ms, 0x51u};
  generator().seed(seq);
}

double Rnd() {
  if (source) return source->next();
  // 53 random bits make a double in [0, 1) that never reaches 1.
  return static_cast<double>(generator()() >> 11) * 0x1.0p-53;
}

RandomSource* setRandomSource(RandomSource* s) {
  RandomSource* previous = source;
  source = s;
  return previous;
}

}  // namespace quillbee
