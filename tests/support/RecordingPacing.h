#pragma once

#include <QByteArray>
#include <functional>
#include <memory>
#include <vector>

#include "core/sound/Pacing.h"

namespace quillbee {

// A pacing with a clock of its own that only moves when told to: waits and waited sounds move
// it at once (blocking, so the ticks due meanwhile are not made up), and advance() moves it
// while firing the ticks that fall due. Every pause, sound and tick is recorded in order.
class RecordingPacing : public Pacing {
 public:
  enum class Kind { Pause, Sound, Tick };
  struct Step {
    Kind kind = Kind::Pause;
    double seconds = 0;   // a pause's length, or the sound's length
    QByteArray sound;     // the sound played
    bool waited = false;  // the sound was played waiting
    double at = 0;        // the clock when it began
  };

  RecordingPacing();
  ~RecordingPacing() override;
  RecordingPacing(const RecordingPacing&) = delete;
  RecordingPacing& operator=(const RecordingPacing&) = delete;

  void wait(double seconds) override;
  void play(const QByteArray& sound, bool waitForEnd) override;
  std::unique_ptr<Ticker> ticker(std::function<void()> onTick) override;

  // Moves the clock on by `seconds`, firing every tick that falls due, in time order. A tick
  // owed from a block fires first, even for advance(0).
  void advance(double seconds);
  double now() const override { return now_; }

  const std::vector<Step>& steps() const { return steps_; }
  std::vector<Step> stepsOf(Kind kind) const;
  void clear() { steps_.clear(); }

  // Called after each step is recorded (before a tick's handler runs), for tests that act in
  // the middle of a pause or a sound.
  std::function<void(const Step&)> onStep;

  class FakeTicker;

 private:
  void record(Step step);
  void blocked();

  double now_ = 0;
  std::vector<Step> steps_;
  std::vector<FakeTicker*> tickers_;
};

}  // namespace quillbee
