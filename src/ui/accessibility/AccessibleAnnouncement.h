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
//
// A part may also read a text of the control (the help's): it has no name of its own, its text is
// that text from its caret, and it tells of the caret's moves as the text does, so that a screen
// reader goes on reading there (line by line, by word, whole) as it read the text itself, without
// the text's own focus, name and role being said again.
class AccessibleAnnouncement : public QAccessibleInterface, public QAccessibleTextInterface {
 public:
  AccessibleAnnouncement(QWidget* control, const QString& text, QAccessible::Role role = QAccessible::Paragraph,
                         QWidget* reads = nullptr);

  // What it said as it came: its text, or the line of the text it reads.
  QString said() const { return text_; }
  bool reads() const { return !reads_.isNull(); }
  // It holds the screen reader's focus: the newest part, and the keyboard focus has not moved.
  bool current() const { return newest_ && !focusMoved_; }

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
  void* interface_cast(QAccessible::InterfaceType t) override;

  // The text it reads, as that text's own interface tells it.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;
  // A paragraph that cannot take the keyboard focus itself, unless it is given another role: Orca
  // 43 says a paragraph's text and nothing after it (a piece of text would be followed by "label",
  // one that takes the focus by "read only"), and a link's text followed by "link".
  QAccessible::Role role() const override { return role_; }
  QAccessible::State state() const override;

 protected:
  ~AccessibleAnnouncement() override;

 private:
  // The interface of the text it reads, or nullptr.
  QAccessibleTextInterface* source() const;

  QPointer<QWidget> control_;
  QPointer<QWidget> reads_;
  QString text_;
  QAccessible::Role role_;
  bool newest_ = true;
  bool focusMoved_ = false;
  QMetaObject::Connection focusWatch_;
  QMetaObject::Connection controlWatch_;
};

}  // namespace quillbee
