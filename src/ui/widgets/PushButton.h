#pragma once

#include <QPushButton>

namespace quillbee {

// A push button whose access key (Alt + the letter after "&") presses it at once, instead of
// after a short animation.
class PushButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

  // The handling of an access key shared by the program's buttons; true when it pressed.
  static bool pressOnShortcut(QAbstractButton* button, QEvent* event);

  // Drawn as the default button while it has the focus, as a button that Enter presses then
  // (its window presses it); without Qt's own default-button bookkeeping, which in a dialog
  // keeps the role after the focus has moved on.
  void setLooksDefaultWhileFocused(bool on);

 protected:
  bool event(QEvent* event) override;
  void initStyleOption(QStyleOptionButton* option) const override;

 private:
  bool looksDefaultWhileFocused_ = false;
};

}  // namespace quillbee
