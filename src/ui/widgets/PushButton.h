#pragma once

#include <QPushButton>

namespace quillbee {

// A push button whose access key (Alt + the letter after "&") presses it at once, as a
// classic desktop does, instead of after a short animation.
class PushButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

  // The handling of an access key shared by the program's buttons; true when it pressed.
  static bool pressOnShortcut(QAbstractButton* button, QEvent* event);

 protected:
  bool event(QEvent* event) override;
};

}  // namespace quillbee
