#pragma once

#include <QByteArray>
#include <functional>
#include <memory>

namespace quillbee {

// A repeating tick, as an interval timer gives one: every `intervalMs` while it runs.
// A tick that falls due while the program is blocked (a pause, a sound played waiting) is not
// made up: when the block ends, at most one tick follows at once.
class Ticker {
 public:
  virtual ~Ticker() = default;
  // (Re)starts it: the first tick comes one interval from now.
  virtual void start(int intervalMs) = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
};

// Everything that passes time in the program goes through one of these: the pause after an
// answer, a sound played waiting, the one-second tick of the practice clock, and the time that
// has passed since a moment the program keeps. The desktop
// one waits and plays; tests put in one that returns at once and writes down what happened,
// in order.
class Pacing {
 public:
  virtual ~Pacing() = default;
  // Blocks for `seconds` (0 or less returns at once) without handling any window event.
  virtual void wait(double seconds) = 0;
  // Stops the sound playing and plays `sound` (a wave file's bytes, never empty here); with
  // `waitForEnd` it returns only when the sound has finished.
  virtual void play(const QByteArray& sound, bool waitForEnd) = 0;
  // A ticker that calls `onTick` on the user-interface thread; it is stopped when created.
  virtual std::unique_ptr<Ticker> ticker(std::function<void()> onTick) = 0;
  // Seconds on a clock that only goes forward, from a start of its own.
  virtual double now() const = 0;
};

// The pacing in use. The program installs the desktop's at start-up; tests put in their own.
// setPacing gives back the one it replaces.
Pacing& pacing();
Pacing* setPacing(Pacing* pacing);

}  // namespace quillbee
