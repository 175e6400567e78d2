#include "support/RecordingPacing.h"

#include <algorithm>
#include <limits>

#include "core/sound/Wave.h"

namespace quillbee {

class RecordingPacing::FakeTicker : public Ticker {
 public:
  FakeTicker(RecordingPacing* owner, std::function<void()> onTick) : owner_(owner), onTick_(std::move(onTick)) {
    owner_->tickers_.push_back(this);
  }
  ~FakeTicker() override {
    if (owner_) std::erase(owner_->tickers_, this);
  }
  void start(int intervalMs) override {
    interval_ = std::max(intervalMs, 1) / 1000.0;
    due_ = (owner_ ? owner_->now_ : 0) + interval_;
    active_ = true;
  }
  void stop() override { active_ = false; }
  bool isActive() const override { return active_; }

  RecordingPacing* owner_;
  std::function<void()> onTick_;
  double interval_ = 1;
  double due_ = 0;
  bool active_ = false;
};

RecordingPacing::RecordingPacing() = default;

RecordingPacing::~RecordingPacing() {
  for (FakeTicker* t : tickers_) t->owner_ = nullptr;
}

void RecordingPacing::record(Step step) {
  steps_.push_back(step);
  if (onStep) onStep(steps_.back());
}

void RecordingPacing::blocked() {
  // The ticks that fell due while blocked are not made up: one is owed, no more.
  for (FakeTicker* t : tickers_)
    if (t->active_ && t->due_ < now_) t->due_ = now_;
}

void RecordingPacing::wait(double seconds) {
  record(Step{Kind::Pause, seconds, {}, false, now_});
  if (seconds > 0) {
    now_ += seconds;
    blocked();
  }
}

void RecordingPacing::play(const QByteArray& sound, bool waitForEnd) {
  const double length = waveSeconds(sound);
  record(Step{Kind::Sound, length, sound, waitForEnd, now_});
  if (waitForEnd && length > 0) {
    now_ += length;
    blocked();
  }
}

std::unique_ptr<Ticker> RecordingPacing::ticker(std::function<void()> onTick) {
  return std::make_unique<FakeTicker>(this, std::move(onTick));
}

void RecordingPacing::advance(double seconds) {
  const double target = now_ + std::max(seconds, 0.0);
  for (;;) {
    FakeTicker* next = nullptr;
    for (FakeTicker* t : tickers_)
      if (t->active_ && t->due_ <= target + 1e-9 && (!next || t->due_ < next->due_)) next = t;
    if (!next) break;
    now_ = std::max(now_, next->due_);
    next->due_ = now_ + next->interval_;
    record(Step{Kind::Tick, 0, {}, false, now_});
    const std::function<void()> onTick = next->onTick_;  // the handler may delete its ticker
    onTick();
  }
  now_ = std::max(now_, target);
}

std::vector<RecordingPacing::Step> RecordingPacing::stepsOf(Kind kind) const {
  std::vector<Step> out;
  for (const Step& s : steps_)
    if (s.kind == kind) out.push_back(s);
  return out;
}

}  // namespace quillbee
