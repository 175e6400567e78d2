#include "ui/accessibility/AccessibleSpinButton.h"

#include <QObject>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "ui/accessibility/AccessibleButton.h"
#include "ui/widgets/SpinButton.h"

namespace quillbee {

namespace {

std::unordered_map<const QObject*, SpinValue>& values() {
  static std::unordered_map<const QObject*, SpinValue> table;
  return table;
}

}  // namespace

AccessibleSpinButton::AccessibleSpinButton(SpinButton* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

void AccessibleSpinButton::setValue(SpinButton* spin, SpinValue value) {
  if (!values().contains(spin)) QObject::connect(spin, &QObject::destroyed, [spin] { values().erase(spin); });
  values()[spin] = std::move(value);
}

void AccessibleSpinButton::valueChanged(SpinButton* spin) {
  const auto found = values().find(spin);
  if (found == values().end() || !found->second.current) return;
  QAccessibleValueChangeEvent event(spin, found->second.current());
  QAccessible::updateAccessibility(&event);
}

const SpinValue* AccessibleSpinButton::value() const {
  const auto found = values().find(widget());
  return found == values().end() ? nullptr : &found->second;
}

void* AccessibleSpinButton::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QStringList AccessibleSpinButton::actionNames() const {
  return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

void AccessibleSpinButton::doAction(const QString& actionName) {
  auto* spin = static_cast<SpinButton*>(widget());
  if (behindModalWindow(spin)) return;
  const bool up = actionName == increaseAction();
  if (!up && actionName != decreaseAction()) {
    QAccessibleWidget::doAction(actionName);
    return;
  }
  // As the arrows can be pressed only while the spin button is on the screen and enabled, and
  // not behind a modal window.
  if (!spin->isEnabled() || !spin->isVisible()) return;
  if (up)
    emit spin->spinUp();
  else
    emit spin->spinDown();
}

QStringList AccessibleSpinButton::keyBindingsForAction(const QString& actionName) const {
  if (actionName == increaseAction()) return {QStringLiteral("Up")};
  if (actionName == decreaseAction()) return {QStringLiteral("Down")};
  return QAccessibleWidget::keyBindingsForAction(actionName);
}

QVariant AccessibleSpinButton::currentValue() const {
  const SpinValue* v = value();
  return v && v->current ? QVariant(v->current()) : QVariant();
}

void AccessibleSpinButton::setCurrentValue(const QVariant& wanted) {
  // Steps towards the value asked for, one press at a time, as the child would; stops at a
  // limit, where a press changes nothing.
  const SpinValue* v = value();
  if (!v || !v->current || !wanted.canConvert<double>() || v->step <= 0) return;
  const double target = std::clamp(wanted.toDouble(), v->minimum, v->maximum);
  const int presses = static_cast<int>(std::lround((target - v->current()) / v->step));
  for (int i = 0; i < std::abs(presses); ++i) doAction(presses > 0 ? increaseAction() : decreaseAction());
}

QVariant AccessibleSpinButton::maximumValue() const {
  const SpinValue* v = value();
  return v ? QVariant(v->maximum) : QVariant();
}

QVariant AccessibleSpinButton::minimumValue() const {
  const SpinValue* v = value();
  return v ? QVariant(v->minimum) : QVariant();
}

QVariant AccessibleSpinButton::minimumStepSize() const {
  const SpinValue* v = value();
  return v ? QVariant(v->step) : QVariant();
}

QString AccessibleSpinButton::shownText() const {
  const SpinValue* v = value();
  return v && v->shown ? v->shown() : QString();
}

QString AccessibleSpinButton::text(int startOffset, int endOffset) const {
  const QString all = shownText();
  if (endOffset < 0 || endOffset > all.size()) endOffset = static_cast<int>(all.size());
  startOffset = std::clamp(startOffset, 0, endOffset);
  return all.mid(startOffset, endOffset - startOffset);
}

QString AccessibleSpinButton::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

}  // namespace quillbee
