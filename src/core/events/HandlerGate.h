#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <vector>

namespace quillbee {

// While the program waits (a pause, a sound played waiting, the pending events let through
// before a key is taken), none of its handlers runs. The child's keys and clicks stay queued by
// the window system meanwhile and come afterwards in their order; whatever else would start a
// handler (a timer, a queued call, an action a screen reader invokes, a window closed from
// outside) is held here and runs, in the order it came, as soon as the wait is over and the
// handler that waited has returned.
//
// The same holds while a handler has a modal window open (a message box, a dialog, the About
// box, the fact picture, the notice of the print wait): the windows behind it take no input, and
// what would start one of their handlers is held until that handler has returned. The modal
// window's own handlers run meanwhile, held only during its own waits.
class HandlerGate {
 public:
  HandlerGate() = default;
  HandlerGate(const HandlerGate&) = delete;
  HandlerGate& operator=(const HandlerGate&) = delete;

  // A handler of the main window: runs now when no wait is on and no modal window is open, else
  // is kept for afterwards. A handler given with a `tag` is kept once however often it comes
  // meanwhile (a clock tick owed from a wait).
  void pass(std::function<void()> handler, const void* tag = nullptr);
  // A handler of the modal window open now (its OK): runs now unless that window is waiting,
  // else once its wait is over and the handler that waited has returned. With no modal window
  // open, as pass. What is kept for a modal window is dropped when it closes.
  void passInModalWindow(std::function<void()> handler);

  // Some wait is on, at any level.
  bool waiting() const;
  // A handler has a modal window open.
  bool modalOpen() const { return levels_.size() > 1; }

  // A wait begins and ends; waits may nest. Prefer WaitScope.
  void beginWait();
  void endWait();
  // A modal window opens and closes; they may nest. Prefer ModalScope.
  void beginModal();
  void endModal();

  // Runs what was held and may run now; called from the event loop.
  void runHeld();

 private:
  // The main window is level 0; each modal window open adds a level above it.
  struct Level {
    int waits = 0;
    int running = 0;  // handlers running that came through the gate at this level
  };
  struct Held {
    std::function<void()> handler;
    const void* tag;
    std::size_t level;
  };
  class Running;

  std::size_t top() const { return levels_.size() - 1; }
  bool mayRun(std::size_t level) const { return level == top() && levels_[level].waits == 0; }
  bool holds(std::size_t level) const;
  void passAt(std::size_t level, std::function<void()> handler, const void* tag);
  void run(std::size_t level, const std::function<void()>& handler);
  void schedule();

  std::vector<Level> levels_{Level{}};
  bool scheduled_ = false;
  std::deque<Held> held_;
  QObject context_;  // the queued runs go with the gate
};

// The program's one gate.
HandlerGate& handlerGate();

// Holds the gate closed for a scope: a wait.
class WaitScope {
 public:
  explicit WaitScope(HandlerGate& gate = handlerGate()) : gate_(gate) { gate_.beginWait(); }
  ~WaitScope() { gate_.endWait(); }
  WaitScope(const WaitScope&) = delete;
  WaitScope& operator=(const WaitScope&) = delete;

 private:
  HandlerGate& gate_;
};

// Holds the gate closed to the windows behind a modal window for a scope: the box or dialog's
// exec(), the print wait.
class ModalScope {
 public:
  explicit ModalScope(HandlerGate& gate = handlerGate()) : gate_(gate) { gate_.beginModal(); }
  ~ModalScope() { gate_.endModal(); }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  HandlerGate& gate_;
};

}  // namespace quillbee
