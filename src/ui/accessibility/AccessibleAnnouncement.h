#pragma once

#include <QAccessibleInterface>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace quillbee {

// What a control has just come to show (a new problem, an answer as it is typed, the results,
// a reviewed entry, a fact), said to a screen reader. Qt 6.4 reports a changed name or
// description in a form Orca 43 cannot speak, while a screen reader always speaks a focus that
// moves to a new object. So the text becomes a part of the control, named by it, that takes the
// screen reader's focus; the keyboard focus stays where it is. The part stays focused until the
// keyboard focus moves or the control says something new, which replaces it; it goes with the
// control.
class AccessibleAnnouncement : public QAccessibleInterface {
 public:
  AccessibleAnnouncement(QWidget* control, const QString& text, QAccessible::Role role = QAccessible::Paragraph);

  // No longer the newest part of its control.
  void supersede() { newest_ = false; }

  bool isValid() const override { return !control_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  // A paragraph that cannot take the keyboard focus itself, unless it is given another role: Orca
  // 43 says a paragraph's text and nothing after it (a piece of text would be followed by "label",
  // one that takes the focus by "read only"), and a link's text followed by "link".
  QAccessible::Role role() const override { return role_; }
  QAccessible::State state() const override;

 protected:
  ~AccessibleAnnouncement() override;

 private:
  QPointer<QWidget> control_;
  QString text_;
  QAccessible::Role role_;
  bool newest_ = true;
  bool focusMoved_ = false;
  QMetaObject::Connection focusWatch_;
  QMetaObject::Connection controlWatch_;
};

}  // namespace quillbee
