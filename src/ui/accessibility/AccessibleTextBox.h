#pragma once

#include <QAccessibleWidget>

namespace quillbee {

class TextBox;

// The text box as a screen reader knows it: read-only text of several lines with a caret, which
// it follows as the keys move it, reading line by line, word by word or whole.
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
  int cursorPosition() const override;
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
  TextBox* box() const;
};

}  // namespace quillbee
