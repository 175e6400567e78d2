#include "ui/widgets/AccessibleControl.h"

#include <QWidget>
#include <utility>

#include "ui/widgets/AccessibleAnnouncement.h"

namespace quillbee {

AccessibleControl::AccessibleControl(QWidget* control, QAccessible::Role role, std::function<QString()> fallbackName)
    : QAccessibleWidget(control, role), fallbackName_(std::move(fallbackName)) {}

void AccessibleControl::announce(QWidget* control, const QString& text) {
  if (auto* face = dynamic_cast<AccessibleControl*>(QAccessible::queryAccessibleInterface(control)))
    face->replaceAnnouncement(text);
}

QString AccessibleControl::announced(QWidget* control) {
  auto* face = dynamic_cast<AccessibleControl*>(QAccessible::queryAccessibleInterface(control));
  QAccessibleInterface* said = face ? face->announcement() : nullptr;
  return said ? said->text(QAccessible::Name) : QString();
}

void AccessibleControl::clearAnnouncement(QWidget* control) {
  if (auto* face = dynamic_cast<AccessibleControl*>(QAccessible::queryAccessibleInterface(control)))
    face->dropAnnouncement();
}

void AccessibleControl::dropAnnouncement() {
  QAccessibleInterface* old = announcement();
  if (!old) return;
  static_cast<AccessibleAnnouncement*>(old)->supersede();
  QAccessibleEvent gone(old, QAccessible::ObjectDestroyed);
  QAccessible::updateAccessibility(&gone);
  QAccessible::deleteAccessibleInterface(std::exchange(announcement_, 0));
}

void AccessibleControl::replaceAnnouncement(const QString& text) {
  dropAnnouncement();
  auto* said = new AccessibleAnnouncement(widget(), text);
  announcement_ = QAccessible::registerAccessibleInterface(said);
  QAccessibleEvent created(said, QAccessible::ObjectCreated);
  QAccessible::updateAccessibility(&created);
  QAccessibleEvent focus(said, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

QAccessibleInterface* AccessibleControl::announcement() const {
  return announcement_ != 0 ? QAccessible::accessibleInterface(announcement_) : nullptr;
}

QString AccessibleControl::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && fallbackName_) return fallbackName_();
  return QAccessibleWidget::text(t);
}

int AccessibleControl::childCount() const { return QAccessibleWidget::childCount() + (announcement_ != 0 ? 1 : 0); }

QAccessibleInterface* AccessibleControl::child(int index) const {
  if (announcement_ != 0 && index == QAccessibleWidget::childCount()) return announcement();
  return QAccessibleWidget::child(index);
}

int AccessibleControl::indexOfChild(const QAccessibleInterface* child) const {
  if (announcement_ != 0 && child == announcement()) return QAccessibleWidget::childCount();
  return QAccessibleWidget::indexOfChild(child);
}

}  // namespace quillbee
