#pragma once

namespace quillbee {

// The program's one random generator.
void Randomize();  // seeds it from the time of day
double Rnd();      // a uniform fraction in [0, 1)

// Where Rnd() takes its numbers while one is installed, in place of the generator.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double next() = 0;
};
// Installs `source` (nullptr for the generator) and gives back the one it replaces.
RandomSource* setRandomSource(RandomSource* source);

}  // namespace quillbee
