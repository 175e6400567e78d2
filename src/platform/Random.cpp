#include "platform/Random.h"

#include <QTime>
#include <cstdint>
#include <random>

namespace quillbee {

namespace {

std::mt19937_64& generator() {
  static std::mt19937_64 g{0x5eed};
  return g;
}

ScriptedRandom* scripted = nullptr;

}  // namespace

void Randomize() {
  // Milliseconds since midnight, spread over the seed's bits.
  const auto ms = static_cast<std::uint64_t>(QTime::currentTime().msecsSinceStartOfDay());
  std::seed_seq seq{static_cast<std::uint32_t>(ms), static_cast<std::uint32_t>(ms >> 32), 0x51u};
  generator().seed(seq);
}

double Rnd() {
  if (scripted) return scripted->next();
  // 53 random bits make a double in [0, 1) that never reaches 1.
  return static_cast<double>(generator()() >> 11) * 0x1.0p-53;
}

ScriptedRandom::ScriptedRandom(std::vector<double> values)
    : values_(std::move(values)), previous_(scripted) {
  scripted = this;
}

ScriptedRandom::~ScriptedRandom() { scripted = previous_; }

double ScriptedRandom::next() {
  const double v = values_.empty() ? 0.0 : values_[std::min(taken_, values_.size() - 1)];
  ++taken_;
  return v;
}

}  // namespace quillbee
