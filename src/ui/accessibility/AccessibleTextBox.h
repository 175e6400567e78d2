#pragma once

#include <QAccessibleWidget>

namespace quillbee {

class TextBox;

// The text box as a screen reader knows it: read-only text of several lines, which it can read
// line by line, word by word or whole. The box has no caret of its own; a screen reader's
// reading position is kept here.
class AccessibleTextBox : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleTextBox(TextBox* box);

  void* interface_cast(QAccessible::InterfaceType t) override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return cursor_; }
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  // The text as it shows, one "\n" between lines.
  QString shown() const;

  int cursor_ = 0;
};

}  // namespace quillbee
