#pragma once

#include <QAccessibleWidget>
#include <functional>

class SpinButton;

namespace quillbee {

// What a spin button sets, which it does not show itself (the count-down length shows in the
// clock beside it): read each time a screen reader asks.
struct SpinValue {
  std::function<double()> current;
  // The value as the program shows it ("2:00"): what a screen reader says.
  std::function<QString()> shown;
  double minimum = 0;
  double maximum = 0;
  double step = 1;
};

// A spin button as a screen reader knows it: a spin button with the value it sets, read as the
// program shows it (its text), and the actions to step it up and down. A step is the spin
// button's own arrow press, so it reaches the program as a press does.
class AccessibleSpinButton : public QAccessibleWidget,
                             public QAccessibleValueInterface,
                             public QAccessibleTextInterface {
 public:
  explicit AccessibleSpinButton(SpinButton* spin);

  // The value `spin` sets, for screen readers.
  static void setValue(SpinButton* spin, SpinValue value);
  // Tells a screen reader that the value has changed.
  static void valueChanged(SpinButton* spin);

  void* interface_cast(QAccessible::InterfaceType t) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override { return static_cast<int>(shownText().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override;

 private:
  const SpinValue* value() const;
  QString shownText() const;
};

}  // namespace quillbee
