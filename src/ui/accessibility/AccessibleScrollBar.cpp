#include "ui/accessibility/AccessibleScrollBar.h"

#include <QScrollBar>

#include "ui/accessibility/AccessibleButton.h"

namespace quillbee {

AccessibleScrollBar::AccessibleScrollBar(QScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

QScrollBar* AccessibleScrollBar::bar() const { return static_cast<QScrollBar*>(widget()); }

void* AccessibleScrollBar::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QString AccessibleScrollBar::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return QString::number(bar()->value());
  return QAccessibleWidget::text(t);
}

QVariant AccessibleScrollBar::currentValue() const { return bar()->value(); }

void AccessibleScrollBar::setCurrentValue(const QVariant& value) {
  if (behindModalWindow(bar())) return;
  bar()->setValue(value.toInt());
}

QVariant AccessibleScrollBar::maximumValue() const { return bar()->maximum(); }

QVariant AccessibleScrollBar::minimumValue() const { return bar()->minimum(); }

QVariant AccessibleScrollBar::minimumStepSize() const { return bar()->singleStep(); }

}  // namespace quillbee
