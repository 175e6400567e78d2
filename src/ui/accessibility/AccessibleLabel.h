#pragma once

#include <QAccessibleWidget>

namespace quillbee {

class Label;

// A label as a screen reader knows it: a piece of text named by its caption (or, while that is
// empty, by what it is for). A label that the child clicks as a key (the keypad's digits) is a
// button that a screen reader can press instead; a press is the label's own click, so it
// reaches the program as a click does and waits, like one, for the end of a pause.
class AccessibleLabel : public QAccessibleWidget {
 public:
  explicit AccessibleLabel(Label* label);

  // Makes `label` a key for screen readers, before it is first shown.
  static void presentAsKey(Label* label);
  static bool isKey(const Label* label);

  // Ties `label` to the control it names, as the label of that control (a caption beside a
  // button): a screen reader says it with the control, and not again as a text of its own.
  static void tie(Label* label, QWidget* control);
  // The label tied to `control`, or nullptr.
  static Label* labelOf(const QWidget* control);
  // The relation of `control` to its tied label, for the control's own screen reader interface.
  static QList<QPair<QAccessibleInterface*, QAccessible::Relation>> labelledBy(const QWidget* control,
                                                                               QAccessible::Relation match);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match = QAccessible::AllRelations) const override;

 private:
  Label* label() const;
};

}  // namespace quillbee
