#include "ui/widgets/PushButton.h"

#include <QPainter>
#include <QShortcutEvent>
#include <QStyleOptionButton>

#include "ui/widgets/FocusMark.h"

namespace quillbee {

bool PushButton::pressOnShortcut(QAbstractButton* button, QEvent* event) {
  if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
  if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::ShortcutFocusReason);
  button->click();
  return true;
}

bool PushButton::event(QEvent* event) { return pressOnShortcut(this, event) || QPushButton::event(event); }

void PushButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  QStyleOptionButton opt;
  initStyleOption(&opt);
  QPainter p(this);
  drawFocusMark(p, style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this),
                palette().color(QPalette::ButtonText));
}

}  // namespace quillbee
