#pragma once

#include <QString>
#include <chrono>
#include <functional>

class QWidget;

namespace quillbee {

// Runs `work` on a thread of its own and waits for it at most `limit`, while a small modal
// notice over `parent` (object name `noticeName`, titled `title`) says `text` and the mouse
// pointer shows that the program is busy. The program's windows go on repainting, but none of
// them takes a click or a key until the wait is over, so nothing else starts meanwhile. The
// pointer is restored however the wait ends. Says how it ended; unless the work was done, it goes
// on alone to its end, and must own everything it touches.
enum class BusyEnd {
  Done,           // the work ended in time
  TimedOut,       // the limit was reached first
  ProgramEnding,  // the program was told to end (an end signal): the wait returned at once
};
BusyEnd runWhileBusy(QWidget* parent, const QString& noticeName, const QString& title, const QString& text,
                     std::function<void()> work, std::chrono::milliseconds limit);

// The event loop's `status`, to end the program with. Where a worker that a wait gave up
// on may still sit in a library call, the program ends here and now, without its exit code
// running under that worker's feet: it has nothing left to save by then.
int leaveProgram(int status);

}  // namespace quillbee
