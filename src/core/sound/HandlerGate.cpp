#include "core/sound/HandlerGate.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace quillbee {

void HandlerGate::pass(std::function<void()> handler, const void* tag) {
  // A handler that a running one sets off (a value set from code raises its Click) runs at once.
  if (!waiting() && (running_ > 0 || held_.empty())) {
    ++running_;
    handler();
    --running_;
    return;
  }
  // Behind what is already held, so that everything keeps the order it came in.
  if (tag)
    for (const Held& h : held_)
      if (h.tag == tag) return;
  held_.push_back({std::move(handler), tag});
  if (!waiting()) schedule();
}

void HandlerGate::beginWait() { ++waits_; }

void HandlerGate::endWait() {
  --waits_;
  if (!waiting() && !held_.empty()) schedule();
}

void HandlerGate::schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  // From the event loop: after the handler that waited has returned.
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(
        app, [this] { runHeld(); }, Qt::QueuedConnection);
}

void HandlerGate::runHeld() {
  scheduled_ = false;
  while (!waiting() && !held_.empty()) {
    Held next = std::move(held_.front());
    held_.pop_front();
    ++running_;
    next.handler();
    --running_;
  }
  // Held behind a handler that is waiting now: they run when its wait has ended.
}

HandlerGate& handlerGate() {
  static HandlerGate gate;
  return gate;
}

}  // namespace quillbee
