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
  // The player returns at once; a waited sound is waited for as a pause is, until the player
  // says it has ended.
  WavePlayer& player = WavePlayer::instance();
  player.play(sound);
  if (!waitForEnd) return;
  for (double left = player.secondsLeft(); left > 0; left = player.secondsLeft()) wait(left);
}

std::unique_ptr<Ticker> DesktopPacing::ticker(std::function<void()> onTick) {
  return std::make_unique<TimerTicker>(std::move(onTick));
}

Pacing& desktopPacing() {
  static DesktopPacing desktop;
  return desktop;
}

}  // namespace quillbee
