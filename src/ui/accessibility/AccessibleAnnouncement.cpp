#include "ui/accessibility/AccessibleAnnouncement.h"

#include <QApplication>
#include <QWindow>

namespace quillbee {

AccessibleAnnouncement::AccessibleAnnouncement(QWidget* control, const QString& text, QAccessible::Role role)
    : control_(control), text_(text), role_(role) {
  focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, [this] { focusMoved_ = true; });
  controlWatch_ = QObject::connect(control, &QObject::destroyed,
                                   [this] { QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(this)); });
}

AccessibleAnnouncement::~AccessibleAnnouncement() {
  QObject::disconnect(focusWatch_);
  QObject::disconnect(controlWatch_);
}

QWindow* AccessibleAnnouncement::window() const { return control_ ? control_->window()->windowHandle() : nullptr; }

QAccessibleInterface* AccessibleAnnouncement::parent() const {
  return control_ ? QAccessible::queryAccessibleInterface(control_.data()) : nullptr;
}

QString AccessibleAnnouncement::text(QAccessible::Text t) const { return t == QAccessible::Name ? text_ : QString(); }

QRect AccessibleAnnouncement::rect() const {
  if (!control_) return {};
  return QRect(control_->mapToGlobal(QPoint(0, 0)), control_->size());
}

QAccessible::State AccessibleAnnouncement::state() const {
  QAccessible::State s;
  if (!control_ || !control_->isVisible()) {
    s.invisible = true;
    return s;
  }
  s.focused = newest_ && !focusMoved_ && control_->isActiveWindow();
  return s;
}

}  // namespace quillbee
