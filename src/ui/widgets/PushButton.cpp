#include "ui/widgets/PushButton.h"

#include <QShortcutEvent>

namespace quillbee {

bool PushButton::pressOnShortcut(QAbstractButton* button, QEvent* event) {
  if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
  if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::ShortcutFocusReason);
  button->click();
  return true;
}

bool PushButton::event(QEvent* event) { return pressOnShortcut(this, event) || QPushButton::event(event); }

}  // namespace quillbee
