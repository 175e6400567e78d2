#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace quillbee {

// A push button, option button or check box as a screen reader knows it: named by its caption
// (without the access key's "&"), with its access key, its state, and the action that presses or
// toggles it. It tells the same as Qt's own description of such a button, with one difference:
// while a modal window is open in front of the button's window, the button does not act on a
// screen reader's action, as it does not act on a click.
class AccessibleButton : public QAccessibleWidget {
 public:
  explicit AccessibleButton(QAbstractButton* button);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QRect rect() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match = QAccessible::AllRelations) const override;

 private:
  QAbstractButton* button() const;
};

// True while a modal window other than `control`'s own window (or a window under it) is open:
// the control is behind it and takes no action, from a click or from a screen reader.
bool behindModalWindow(const QWidget* control);

}  // namespace quillbee
