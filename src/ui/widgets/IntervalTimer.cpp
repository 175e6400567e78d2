#include "ui/widgets/IntervalTimer.h"

#include "core/sound/Pacing.h"

namespace quillbee {

IntervalTimer::IntervalTimer(QObject* parent) : QObject(parent) {}

IntervalTimer::~IntervalTimer() = default;

void IntervalTimer::setInterval(int ms) {
  interval_ = ms;
  if (enabled_ && ticker_) ticker_->start(interval_);
}

void IntervalTimer::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on) {
    // The pacing in use at this moment drives it.
    if (!ticker_ || madeBy_ != &pacing()) {
      madeBy_ = &pacing();
      ticker_ = madeBy_->ticker([this] {
        if (enabled_) emit Timer();
      });
    }
    ticker_->start(interval_);
  } else if (ticker_) {
    ticker_->stop();
  }
}

}  // namespace quillbee
