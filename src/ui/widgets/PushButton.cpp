/*
 * Makes an access key click a button at once and adds the default look while focused.
 */
#include "ui/widgets/PushButton.h"

#include <QShortcutEvent>
#include <QStyleOptionButton>

namespace quillbee {

bool PushButton::pressOnShortcut(QAbstractButton* button, QEvent* event) {
  // An ambiguous shortcut, shared by several widgets, returns false and is left to the base class,
  // which doesn't click.
  if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
  // Focus moves first, so click handlers already find it here.
  if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::ShortcutFocusReason);
  button->click();
  return true;
}

bool PushButton::event(QEvent* event) { return pressOnShortcut(this, event) || QPushButton::event(event); }

void PushButton::setLooksDefaultWhileFocused(bool on) {
  looksDefaultWhileFocused_ = on;
  update();
}

void PushButton::initStyleOption(QStyleOptionButton* option) const {
  QPushButton::initStyleOption(option);
  if (looksDefaultWhileFocused_ && hasFocus()) option->features |= QStyleOptionButton::DefaultButton;
}

}  // namespace quillbee
