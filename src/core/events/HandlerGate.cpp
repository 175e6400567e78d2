#include "core/events/HandlerGate.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>

namespace quillbee {

// Counts a handler as running at its level for as long as it runs, however it ends.
class HandlerGate::Running {
 public:
  Running(HandlerGate& gate, std::size_t level) : gate_(gate), level_(level) { ++gate_.levels_[level_].running; }
  ~Running() {
    if (level_ < gate_.levels_.size()) --gate_.levels_[level_].running;
  }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  HandlerGate& gate_;
  std::size_t level_;
};

void HandlerGate::pass(std::function<void()> handler, const void* tag) { passAt(0, std::move(handler), tag); }

void HandlerGate::passInModalWindow(std::function<void()> handler) { passAt(top(), std::move(handler), nullptr); }

bool HandlerGate::waiting() const {
  return std::any_of(levels_.begin(), levels_.end(), [](const Level& l) { return l.waits > 0; });
}

bool HandlerGate::holds(std::size_t level) const {
  return std::any_of(held_.begin(), held_.end(), [level](const Held& h) { return h.level == level; });
}

void HandlerGate::passAt(std::size_t level, std::function<void()> handler, const void* tag) {
  // A handler that a running one sets off (a value set from code raises its Click) runs at once.
  if (mayRun(level) && (levels_[level].running > 0 || !holds(level))) {
    run(level, handler);
    return;
  }
  // Behind what is already held, so that everything keeps the order it came in.
  if (tag)
    for (const Held& h : held_)
      if (h.tag == tag && h.level == level) return;
  held_.push_back({std::move(handler), tag, level});
  if (mayRun(level)) schedule();
}

void HandlerGate::run(std::size_t level, const std::function<void()>& handler) {
  const Running running(*this, level);
  handler();
}

void HandlerGate::beginWait() { ++levels_[top()].waits; }

void HandlerGate::endWait() {
  Level& level = levels_[top()];
  if (level.waits > 0) --level.waits;
  if (level.waits == 0 && holds(top())) schedule();
}

void HandlerGate::beginModal() { levels_.push_back(Level{}); }

void HandlerGate::endModal() {
  if (!modalOpen()) return;
  // What the closed window's own controls left held goes with the window.
  const std::size_t closed = top();
  held_.erase(std::remove_if(held_.begin(), held_.end(), [closed](const Held& h) { return h.level == closed; }),
              held_.end());
  levels_.pop_back();
  if (mayRun(top()) && holds(top())) schedule();
}

void HandlerGate::schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  // From the event loop: after the handler that waited, or opened the modal window, has
  // returned.
  if (QCoreApplication::instance())
    QMetaObject::invokeMethod(
        &context_, [this] { runHeld(); }, Qt::QueuedConnection);
}

void HandlerGate::runHeld() {
  scheduled_ = false;
  for (;;) {
    // Only what belongs to the window on top runs; the rest waits for the windows above it to
    // close.
    const std::size_t level = top();
    if (!mayRun(level)) return;  // runs when the wait begun meanwhile has ended
    auto next = std::find_if(held_.begin(), held_.end(), [level](const Held& h) { return h.level == level; });
    if (next == held_.end()) return;
    const std::function<void()> handler = std::move(next->handler);
    held_.erase(next);
    run(level, handler);
  }
}

HandlerGate& handlerGate() {
  static HandlerGate gate;
  return gate;
}

}  // namespace quillbee
