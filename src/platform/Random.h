#pragma once

#include <cstddef>
#include <vector>

namespace quillbee {

// The program's one random generator.
void Randomize();  // seeds it from the time of day
double Rnd();      // a uniform fraction in [0, 1)

// While one of these lives, Rnd() returns its values in turn (repeating the last one when the
// script runs out), so a test can see which draws happen in which order.
class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::vector<double> values);
  ~ScriptedRandom();
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  std::size_t drawsTaken() const { return taken_; }
  double next();

 private:
  std::vector<double> values_;
  std::size_t taken_ = 0;
  ScriptedRandom* previous_;
};

}  // namespace quillbee
