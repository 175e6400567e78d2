#pragma once

#include <QAccessible>
#include <QStringList>
#include <functional>
#include <vector>

namespace quillbee::test {

// A screen reader listening, as far as the program can tell: Qt's accessibility is on for the
// scope's lifetime, and what the program tells a screen reader is recorded here instead of
// going out. One at a time.
class ScreenReader {
 public:
  ScreenReader();
  ~ScreenReader();
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  // False where the platform has no accessibility to turn on (nothing is recorded then).
  bool listening() const { return listening_; }

  // The texts that took the screen reader's focus as what a control said (AccessibleControl::
  // announce), in order, with the role of each; the values that changed, in order.
  QStringList said;
  std::vector<QAccessible::Role> saidAs;
  std::vector<double> values;
  // Where the caret of a text went, each time it was told.
  std::vector<int> carets;
  // The controls the screen reader's focus came to, each as it hears one then: its name, and its
  // description after a full stop when it has one ("Practice problem. Enter starts a practice run").
  QStringList focused;
  // Called as each text is said, after it is recorded.
  std::function<void()> onSaid;

 private:
  static void record(QAccessibleEvent* event);

  bool listening_ = false;
  QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace quillbee::test
