#pragma once

#include <deque>
#include <functional>

namespace quillbee {

// While the program waits (a pause, a sound played waiting, the pending events let through
// before a key is taken), none of its handlers runs. The child's keys and clicks stay queued by
// the window system meanwhile and come afterwards in their order; whatever else would start a
// handler (a timer, a queued call, an action a screen reader invokes, a window closed from
// outside) is held here and runs, in the order it came, as soon as the wait is over and the
// handler that waited has returned.
class HandlerGate {
 public:
  // Runs `handler` now when no wait is on, else keeps it for afterwards. A handler given with a
  // `tag` is kept once however often it comes meanwhile (a clock tick owed from a wait).
  void pass(std::function<void()> handler, const void* tag = nullptr);

  bool waiting() const { return waits_ > 0; }

  // A wait begins and ends; waits may nest.
  void beginWait();
  void endWait();

  // Runs what was held, once no wait is on; called from the event loop.
  void runHeld();

 private:
  void schedule();

  struct Held {
    std::function<void()> handler;
    const void* tag;
  };
  int waits_ = 0;
  int running_ = 0;  // handlers running that came through the gate
  bool scheduled_ = false;
  std::deque<Held> held_;
};

// The program's one gate.
HandlerGate& handlerGate();

// Holds the gate closed for a scope: a wait.
class WaitScope {
 public:
  WaitScope() { handlerGate().beginWait(); }
  ~WaitScope() { handlerGate().endWait(); }
  WaitScope(const WaitScope&) = delete;
  WaitScope& operator=(const WaitScope&) = delete;
};

}  // namespace quillbee
