#include "ui/accessibility/AccessibleButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "core/events/HandlerGate.h"
#include "ui/accessibility/AccessibleLabel.h"

namespace quillbee {

namespace {

// The position of the access key in a caption ("&&" is a plain "&"), or -1.
qsizetype accessKeyAt(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return i + 1;
    ++i;
  }
  return -1;
}

QString withoutAccessKey(const QString& caption) {
  QString plain;
  plain.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size())
      ++i;
    else if (caption[i] == u'&')
      continue;
    plain += caption[i];
  }
  return plain;
}

}  // namespace

bool behindModalWindow(const QWidget* control) {
  if (!control) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  // A modal window the toolkit does not show as one of its widgets (a desktop's own file
  // dialog): every window of the program is behind it.
  if (!modal) return handlerGate().modalOpen();
  for (const QWidget* w = control->window(); w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
    if (w == modal) return false;
  return true;
}

AccessibleButton::AccessibleButton(QAbstractButton* button) : QAccessibleWidget(button) {
  addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)") : QStringLiteral("clicked()"));
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleButton::relations(
    QAccessible::Relation match) const {
  return QAccessibleWidget::relations(match) + AccessibleLabel::labelledBy(button(), match);
}

QAbstractButton* AccessibleButton::button() const { return static_cast<QAbstractButton*>(widget()); }

QAccessible::Role AccessibleButton::role() const {
  if (button()->isCheckable()) return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
  return QAccessible::Button;
}

QString AccessibleButton::text(QAccessible::Text t) const {
  QString said;
  if (t == QAccessible::Name) {
    said = widget()->accessibleName();
    if (said.isEmpty()) said = withoutAccessKey(button()->text());
  } else if (t == QAccessible::Accelerator) {
    const auto* push = qobject_cast<const QPushButton*>(button());
    if (push && push->isDefault()) {
      said = QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
    } else if (const qsizetype key = accessKeyAt(button()->text()); key >= 0) {
      said = QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + button()->text()[key];
    }
  }
  return said.isEmpty() ? QAccessibleWidget::text(t) : said;
}

QAccessible::State AccessibleButton::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  const QAbstractButton* b = button();
  s.checkable = b->isCheckable();
  s.checked = b->isChecked();
  if (const auto* box = qobject_cast<const QCheckBox*>(b); box && !b->isChecked())
    s.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
  s.pressed = b->isDown();
  if (const auto* push = qobject_cast<const QPushButton*>(b)) s.defaultButton = push->isDefault();
  return s;
}

QRect AccessibleButton::rect() const {
  const QAbstractButton* b = button();
  if (!b->isVisible()) return {};
  // An option button or a check box is where it takes a click: its mark and its caption.
  const bool box = qobject_cast<const QCheckBox*>(b) != nullptr;
  if (box || qobject_cast<const QRadioButton*>(b)) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    const QRect click =
        b->style()->subElementRect(box ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &option, b);
    return click.translated(b->mapToGlobal(QPoint(0, 0)));
  }
  return QAccessibleWidget::rect();
}

QStringList AccessibleButton::actionNames() const {
  QStringList names;
  if (widget()->isEnabled()) names << (button()->isCheckable() ? toggleAction() : pressAction());
  return names + QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString& actionName) {
  if (!widget()->isEnabled() || behindModalWindow(widget())) return;
  if (actionName == pressAction())
    button()->animateClick();
  else if (actionName == toggleAction())
    button()->toggle();
  else
    QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleButton::keyBindingsForAction(const QString& actionName) const {
  if (actionName == pressAction()) return {button()->shortcut().toString()};
  return {};
}

}  // namespace quillbee
