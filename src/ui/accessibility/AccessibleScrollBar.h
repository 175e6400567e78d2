#pragma once

#include <QAccessibleWidget>

class QScrollBar;

namespace quillbee {

// A scroll bar as a screen reader knows it: its value, its limits and its step, which a screen
// reader may also set. It tells the same as Qt's own description of a scroll bar, except that
// a value set while a modal window is open in front of its window is refused, as a drag of its
// thumb would be.
class AccessibleScrollBar : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleScrollBar(QScrollBar* bar);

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
