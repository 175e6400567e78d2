#pragma once

#include <functional>
#include <utility>

#include "core/sound/Pacing.h"
#include "ui/desktop/Startup.h"

namespace quillbee::test {

// Puts a test's pacing in for the scope's lifetime and the previous one back afterwards, even
// when an assertion ends the test early.
class ScopedPacing {
 public:
  explicit ScopedPacing(Pacing& pacing) : previous_(setPacing(&pacing)) {}
  ~ScopedPacing() { setPacing(previous_); }
  ScopedPacing(const ScopedPacing&) = delete;
  ScopedPacing& operator=(const ScopedPacing&) = delete;

 private:
  Pacing* previous_;
};

// The same for what ending the program does.
class ScopedEndProgram {
 public:
  explicit ScopedEndProgram(std::function<void()> end) : previous_(setEndProgram(std::move(end))) {}
  ~ScopedEndProgram() { setEndProgram(std::move(previous_)); }
  ScopedEndProgram(const ScopedEndProgram&) = delete;
  ScopedEndProgram& operator=(const ScopedEndProgram&) = delete;

 private:
  std::function<void()> previous_;
};

}  // namespace quillbee::test
