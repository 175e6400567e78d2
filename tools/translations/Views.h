#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quillbee::check {

// Opens the program's windows in the language loaded now (useLanguage) and takes them through
// every view a child sees, calling `look` on each window in each view, named by where it is:
// the start-up window; the main window in Study mode, in Practice mode, during a timed run, with
// the results (one answer of two wrong), and in the review; the fact picture window once its
// picture is built; and the help window. Time passes at once and nothing is heard: pauses and
// sounds return at once, and the run's problems are always 8 x 7, 9 x 7 and 6 x 7. The options
// are kept in a scratch folder, and nothing else is written.
void walkEveryView(const std::function<void(QWidget& window, const QString& where)>& look);

}  // namespace quillbee::check
