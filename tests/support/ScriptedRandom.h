#pragma once

#include <cstddef>
#include <vector>

#include "core/base/Random.h"

namespace quillbee {

// While one of these lives, Rnd() returns its values in turn (repeating the last one when the
// script runs out), so a test can see which draws happen in which order. It installs itself
// for its own lifetime and puts back what was there before.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> values);
  ~ScriptedRandom() override;
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  std::size_t drawsTaken() const { return taken_; }
  double next() override;

 private:
  std::vector<double> values_;
  std::size_t taken_ = 0;
  RandomSource* previous_;
};

}  // namespace quillbee
