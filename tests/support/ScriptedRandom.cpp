#include "support/ScriptedRandom.h"

#include <algorithm>

namespace quillbee {

ScriptedRandom::ScriptedRandom(std::vector<double> values)
    : values_(std::move(values)), previous_(setRandomSource(this)) {}

ScriptedRandom::~ScriptedRandom() { setRandomSource(previous_); }

double ScriptedRandom::next() {
  const double v = values_.empty() ? 0.0 : values_[std::min(taken_, values_.size() - 1)];
  ++taken_;
  return v;
}

}  // namespace quillbee
