#pragma once

#include "core/sound/Pacing.h"

namespace quillbee {

// The program's own pacing: a pause sleeps on the monotonic clock, a sound goes to the wave
// player (which says how long it has left to play), and ticks come from the event loop's timer,
// which does not make up ticks missed while the program was blocked.
class DesktopPacing : public Pacing {
 public:
  void wait(double seconds) override;
  void play(const QByteArray& sound, bool waitForEnd) override;
  std::unique_ptr<Ticker> ticker(std::function<void()> onTick) override;
  double now() const override;
};

// The program's one desktop pacing, installed by the start-up as pacing().
Pacing& desktopPacing();

}  // namespace quillbee
