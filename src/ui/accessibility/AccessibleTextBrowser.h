#pragma once

#include <QAccessibleWidget>
#include <utility>

class QTextBrowser;

namespace quillbee {

// A text browser (the help) as a screen reader knows it: read-only text of many lines with a
// caret, which it follows as the keys move it, reading a line as it is laid out on the screen,
// a word, a paragraph or the whole. Qt would show it as a label without a caret.
class AccessibleTextBrowser : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleTextBrowser(QTextBrowser* browser);

  void* interface_cast(QAccessible::InterfaceType t) override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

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

 private:
  QTextBrowser* browser() const;
  // The document's text, one character for each caret position: a paragraph's end, a table's
  // cell and the edges of a frame as a line break.
  QString shown() const;
  // The line, as laid out on the screen, that holds `offset`: its start and end (past the
  // paragraph's end when it is a paragraph's last line).
  std::pair<int, int> lineAt(int offset) const;
};

}  // namespace quillbee
