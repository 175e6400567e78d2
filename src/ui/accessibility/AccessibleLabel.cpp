#include "ui/accessibility/AccessibleLabel.h"

#include "ui/accessibility/AccessibleButton.h"
#include "ui/widgets/Label.h"

namespace quillbee {

namespace {
constexpr char kKeyProperty[] = "quillbeeKey";
}

AccessibleLabel::AccessibleLabel(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

void AccessibleLabel::presentAsKey(Label* label) { label->setProperty(kKeyProperty, true); }

bool AccessibleLabel::isKey(const Label* label) { return label->property(kKeyProperty).toBool(); }

Label* AccessibleLabel::label() const { return static_cast<Label*>(widget()); }

QAccessible::Role AccessibleLabel::role() const {
  return isKey(label()) ? QAccessible::Button : QAccessible::StaticText;
}

QString AccessibleLabel::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && label()->accessibleName().isEmpty()) return label()->caption();
  return QAccessibleWidget::text(t);
}

QStringList AccessibleLabel::actionNames() const {
  if (!isKey(label())) return QAccessibleWidget::actionNames();
  return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleLabel::doAction(const QString& actionName) {
  if (behindModalWindow(label())) return;
  if (actionName != pressAction() || !isKey(label())) {
    QAccessibleWidget::doAction(actionName);
    return;
  }
  // As a mouse can click only a key that is on the screen and enabled, and not behind a modal
  // window.
  if (label()->isEnabled() && label()->isVisible()) emit label()->clicked();
}

QStringList AccessibleLabel::keyBindingsForAction(const QString& actionName) const {
  if (actionName == pressAction()) return {};
  return QAccessibleWidget::keyBindingsForAction(actionName);
}

}  // namespace quillbee
