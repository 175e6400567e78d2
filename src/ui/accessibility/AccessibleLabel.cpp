#include "ui/accessibility/AccessibleLabel.h"

#include "ui/accessibility/AccessibleButton.h"
#include "ui/widgets/Label.h"

namespace quillbee {

namespace {
constexpr char kKeyProperty[] = "quillbeeKey";
constexpr char kLabelProperty[] = "quillbeeLabel";        // on a control: its label
constexpr char kLabelForProperty[] = "quillbeeLabelFor";  // on a label: its control

template <typename T>
T* widgetProperty(const QWidget* w, const char* name) {
  return qobject_cast<T*>(w->property(name).value<QObject*>());
}
}  // namespace

void AccessibleLabel::tie(Label* label, QWidget* control) {
  label->setProperty(kLabelForProperty, QVariant::fromValue<QObject*>(control));
  control->setProperty(kLabelProperty, QVariant::fromValue<QObject*>(label));
}

Label* AccessibleLabel::labelOf(const QWidget* control) { return widgetProperty<Label>(control, kLabelProperty); }

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleLabel::labelledBy(const QWidget* control,
                                                                                       QAccessible::Relation match) {
  Label* label = labelOf(control);
  if (!label || !(match & QAccessible::Labelled)) return {};
  if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label)) return {{face, QAccessible::Labelled}};
  return {};
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleLabel::relations(
    QAccessible::Relation match) const {
  auto out = QAccessibleWidget::relations(match);
  if (auto* control = widgetProperty<QWidget>(label(), kLabelForProperty); control && (match & QAccessible::Label)) {
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control))
      out.append({face, QAccessible::Label});
  }
  return out;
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
