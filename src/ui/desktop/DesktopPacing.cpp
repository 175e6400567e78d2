#include "ui/desktop/DesktopPacing.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "core/events/HandlerGate.h"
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

using Clock = std::chrono::steady_clock;

// Waits until `deadline` in an event loop of its own that serves everything but the child's
// input: painting, the window manager's messages, accessibility requests. What would start one of
// the program's handlers meanwhile is held at the gate. Returns early, with false, when the
// program is ending (every event loop is told to quit then).
bool waitUntil(Clock::time_point deadline) {
  WaitScope waiting;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return true;
    QEventLoop loop;
    bool timedOut = false;
    QTimer::singleShot(left, Qt::PreciseTimer, &loop, [&] {
      timedOut = true;
      loop.quit();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!timedOut) return false;
  }
}

}  // namespace

void DesktopPacing::wait(double seconds) {
  const auto t0 = Clock::now();
  for (;;) {
    // The elapsed time is compared in single precision, as the pause is given in it.
    const auto elapsed = static_cast<float>(std::chrono::duration<double>(Clock::now() - t0).count());
    if (!(elapsed < static_cast<float>(seconds))) return;
    const auto rest = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds - elapsed));
    if (!waitUntil(Clock::now() + rest)) return;
  }
}

void DesktopPacing::play(const QByteArray& sound, bool waitForEnd) {
  // The player returns at once; a waited sound is waited for as a pause is, until the player
  // says it has ended.
  WavePlayer& player = WavePlayer::instance();
  player.play(sound);
  if (!waitForEnd) return;
  // Wait through the sound rather than poll it; the last few milliseconds are checked in
  // small steps until the device has taken every sample.
  for (;;) {
    const double left = player.secondsLeft();
    if (left <= 0.0) return;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(left, 0.002)));
    if (!waitUntil(Clock::now() + step)) return;
  }
}

double DesktopPacing::now() const { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

std::unique_ptr<Ticker> DesktopPacing::ticker(std::function<void()> onTick) {
  return std::make_unique<TimerTicker>(std::move(onTick));
}

Pacing& desktopPacing() {
  static DesktopPacing desktop;
  return desktop;
}

}  // namespace quillbee
