#pragma once

#include <QObject>
#include <memory>

#include "core/sound/Pacing.h"

namespace quillbee {

// An interval timer control: while enabled it raises Timer every interval. Its ticks come
// from the program's pacing, so a test's clock drives it without waiting.
class IntervalTimer : public QObject {
  Q_OBJECT
 public:
  explicit IntervalTimer(QObject* parent = nullptr);
  ~IntervalTimer() override;

  void setInterval(int ms);
  int interval() const { return interval_; }
  // Enabling starts the count afresh: the first tick comes one interval later.
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }

 signals:
  void Timer();

 private:
  int interval_ = 1000;
  bool enabled_ = false;
  std::unique_ptr<Ticker> ticker_;
  Pacing* madeBy_ = nullptr;
};

}  // namespace quillbee
