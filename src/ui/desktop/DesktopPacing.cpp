#include "ui/desktop/DesktopPacing.h"

#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

#include "ui/desktop/WavePlayer.h"

namespace quillbee {

namespace {

class TimerTicker : public Ticker {
 public:
  explicit TimerTicker(std::function<void()> onTick) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [fn = std::move(onTick)] { fn(); });
  }
  void start(int intervalMs) override { timer_.start(std::max(intervalMs, 1)); }
  void stop() override { timer_.stop(); }
  bool isActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace

void DesktopPacing::wait(double seconds) {
  using clock = std::chrono::steady_clock;
  const auto t0 = clock::now();
  for (;;) {
    // The elapsed time is compared in single precision, as the pause is given in it.
    const auto elapsed = static_cast<float>(std::chrono::duration<double>(clock::now() - t0).count());
    if (!(elapsed < static_cast<float>(seconds))) return;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds - elapsed));
  }
}

void DesktopPacing::play(const QByteArray& sound, bool waitForEnd) {
  WavePlayer& player = WavePlayer::instance();
  player.play(sound);
  if (!waitForEnd) return;
  // Sleep through the sound rather than poll it; the last few milliseconds are checked in
  // small steps until the device has taken every sample.
  for (;;) {
    const double left = player.secondsLeft();
    if (left <= 0.0) return;
    std::this_thread::sleep_for(std::chrono::duration<double>(std::max(left, 0.002)));
  }
}

std::unique_ptr<Ticker> DesktopPacing::ticker(std::function<void()> onTick) {
  return std::make_unique<TimerTicker>(std::move(onTick));
}

Pacing& desktopPacing() {
  static DesktopPacing desktop;
  return desktop;
}

}  // namespace quillbee
