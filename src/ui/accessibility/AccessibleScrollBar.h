#pragma once

#include <QAccessibleWidget>
#include <functional>

class QScrollBar;

namespace quillbee {

// A scroll bar as a screen reader knows it: its value, its limits and its step, which a screen
// reader may also set. It tells the same as Qt's own description of a scroll bar, except that
// a value set while a modal window is open in front of its window is refused, as a drag of its
// thumb would be. A bar whose value the program shows in words of its own (the delay, "1.00
// sec") tells its value in those words, after its name, and no number that the screen reader
// would say instead (Orca 43 says a value as a bare number, and Qt 6.4 gives it no text for it).
class AccessibleScrollBar : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleScrollBar(QScrollBar* bar);

  // The value of `bar` as the program shows it, asked afresh each time.
  static void setShownValue(QScrollBar* bar, std::function<QString()> shown);

  void* interface_cast(QAccessible::InterfaceType t) override;
  QString text(QAccessible::Text t) const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  QScrollBar* bar() const;
};

}  // namespace quillbee
