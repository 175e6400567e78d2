#include "ui/accessibility/AccessibleScrollBar.h"

#include <QScrollBar>
#include <unordered_map>

#include "ui/accessibility/AccessibleButton.h"

namespace quillbee {

namespace {
std::unordered_map<const QObject*, std::function<QString()>>& shownValues() {
  static std::unordered_map<const QObject*, std::function<QString()>> all;
  return all;
}
}  // namespace

AccessibleScrollBar::AccessibleScrollBar(QScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

void AccessibleScrollBar::setShownValue(QScrollBar* bar, std::function<QString()> shown) {
  if (!shownValues().count(bar)) QObject::connect(bar, &QObject::destroyed, [bar] { shownValues().erase(bar); });
  shownValues()[bar] = std::move(shown);
}

QScrollBar* AccessibleScrollBar::bar() const { return static_cast<QScrollBar*>(widget()); }

void* AccessibleScrollBar::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::ValueInterface && !shownValues().count(bar()))
    return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QString AccessibleScrollBar::text(QAccessible::Text t) const {
  const auto shown = shownValues().find(bar());
  if (shown != shownValues().end() && (t == QAccessible::Value || t == QAccessible::Description))
    return shown->second();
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
