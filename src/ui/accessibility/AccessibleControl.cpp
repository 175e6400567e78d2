#include "ui/accessibility/AccessibleControl.h"

#include <QWidget>
#include <unordered_map>
#include <utility>

#include "ui/accessibility/AccessibleAnnouncement.h"

namespace quillbee {

AccessibleControl::AccessibleControl(QWidget* control, QAccessible::Role role, std::function<QString()> fallbackName)
    : QAccessibleWidget(control, role), fallbackName_(std::move(fallbackName)) {}

namespace {
// The face of `control`, where it is one of these.
AccessibleControl* faceOf(QWidget* control) {
  return dynamic_cast<AccessibleControl*>(QAccessible::queryAccessibleInterface(control));
}
}  // namespace

void AccessibleControl::announce(QWidget* control, const QString& text, QAccessible::Role role) {
  if (auto* face = faceOf(control)) face->replaceAnnouncement(text, role);
}

void AccessibleControl::announceReading(QWidget* control, QWidget* text, const QString& line) {
  if (auto* face = faceOf(control)) face->replaceAnnouncement(line, QAccessible::Paragraph, text);
}

AccessibleAnnouncement* AccessibleControl::announcementOf(QWidget* control) {
  auto* face = faceOf(control);
  return face ? static_cast<AccessibleAnnouncement*>(face->announcement()) : nullptr;
}

bool AccessibleControl::reading(QWidget* control) {
  const AccessibleAnnouncement* part = announcementOf(control);
  return part && part->reads() && part->current();
}

void AccessibleControl::readingMoved(QWidget* control, bool selectionToo) {
  AccessibleAnnouncement* part = announcementOf(control);
  if (!part || !part->reads() || !part->current()) return;
  if (selectionToo) {
    int start = 0, end = 0;
    part->selection(0, &start, &end);
    QAccessibleTextSelectionEvent selected(part, start, end);
    QAccessible::updateAccessibility(&selected);
  }
  QAccessibleTextCursorEvent moved(part, part->cursorPosition());
  QAccessible::updateAccessibility(&moved);
}

QString AccessibleControl::announced(QWidget* control) {
  const AccessibleAnnouncement* part = announcementOf(control);
  return part ? part->said() : QString();
}

void AccessibleControl::clearAnnouncement(QWidget* control) {
  if (auto* face = faceOf(control)) face->dropAnnouncement();
}

void AccessibleControl::dropAnnouncement() {
  QAccessibleInterface* old = announcement();
  if (!old) return;
  static_cast<AccessibleAnnouncement*>(old)->supersede();
  QAccessibleEvent gone(old, QAccessible::ObjectDestroyed);
  QAccessible::updateAccessibility(&gone);
  QAccessible::deleteAccessibleInterface(std::exchange(announcement_, 0));
}

void AccessibleControl::replaceAnnouncement(const QString& text, QAccessible::Role role, QWidget* reads) {
  dropAnnouncement();
  auto* said = new AccessibleAnnouncement(widget(), text, role, reads);
  announcement_ = QAccessible::registerAccessibleInterface(said);
  QAccessibleEvent created(said, QAccessible::ObjectCreated);
  QAccessible::updateAccessibility(&created);
  QAccessibleEvent focus(said, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

QAccessibleInterface* AccessibleControl::announcement() const {
  return announcement_ != 0 ? QAccessible::accessibleInterface(announcement_) : nullptr;
}

namespace {
constexpr char kHiddenProperty[] = "quillbeeHiddenFromScreenReaders";

// The controls whose description is asked of the program, each as long as it lives.
std::unordered_map<const QObject*, std::function<QString()>>& describers() {
  static std::unordered_map<const QObject*, std::function<QString()>> all;
  return all;
}
}  // namespace

void AccessibleControl::hideFromScreenReaders(QWidget* control) { control->setProperty(kHiddenProperty, true); }

QList<QAccessibleInterface*> AccessibleControl::shownChildren() const {
  QList<QAccessibleInterface*> out;
  for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
    QAccessibleInterface* c = QAccessibleWidget::child(i);
    if (c && !(c->object() && c->object()->property(kHiddenProperty).toBool())) out << c;
  }
  return out;
}

void AccessibleControl::setDescription(QWidget* control, std::function<QString()> describe) {
  if (!describers().count(control))
    QObject::connect(control, &QObject::destroyed, [control] { describers().erase(control); });
  describers()[control] = std::move(describe);
}

QString AccessibleControl::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && fallbackName_) return fallbackName_();
  if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
    if (const auto describe = describers().find(widget()); describe != describers().end()) return describe->second();
  }
  return QAccessibleWidget::text(t);
}

int AccessibleControl::childCount() const {
  return static_cast<int>(shownChildren().size()) + (announcement_ != 0 ? 1 : 0);
}

QAccessibleInterface* AccessibleControl::child(int index) const {
  const QList<QAccessibleInterface*> shown = shownChildren();
  if (announcement_ != 0 && index == shown.size()) return announcement();
  return index >= 0 && index < shown.size() ? shown.at(index) : nullptr;
}

int AccessibleControl::indexOfChild(const QAccessibleInterface* child) const {
  const QList<QAccessibleInterface*> shown = shownChildren();
  if (announcement_ != 0 && child == announcement()) return static_cast<int>(shown.size());
  return static_cast<int>(shown.indexOf(const_cast<QAccessibleInterface*>(child)));
}

}  // namespace quillbee
