#pragma once

#include <QString>
#include <chrono>
#include <functional>

class QWidget;

namespace quillbee {

// Runs `work` on a thread of its own and waits for it at most `limit`, while a small modal
// notice over `parent` (object name `noticeName`, titled `title`) says `text` and the mouse
// pointer shows that the program is busy. The program's windows go on repainting, but none of
// them takes a click or a key until the wait is over, so nothing else starts meanwhile.
// True when the work ended in time. Otherwise false, and the work goes on alone to its end: it
// must own everything it touches.
bool runWhileBusy(QWidget* parent, const QString& noticeName, const QString& title, const QString& text,
                  std::function<void()> work, std::chrono::milliseconds limit);

}  // namespace quillbee
