#include "ui/accessibility/AccessibleTextBrowser.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <tuple>

namespace quillbee {

namespace {
constexpr char16_t kBeginningOfFrame = 0xfdd0;
constexpr char16_t kEndOfFrame = 0xfdd1;

// The anchor (link) that the character just before `position` belongs to, or nothing.
QString linkBefore(QTextDocument* doc, int position) {
  QTextCursor probe(doc);
  probe.setPosition(position);
  const QTextCharFormat format = probe.charFormat();
  return format.isAnchor() ? format.anchorHref() : QString();
}

// The browser marks the link that Tab went to by selecting it: that is where the keys are, not
// text the child chose, so a screen reader is told of a link (as a link) and not of a selection.
bool isLinkMark(const QTextCursor& c) {
  if (!c.hasSelection()) return false;
  const QString href = linkBefore(c.document(), c.selectionStart() + 1);
  return !href.isEmpty() && linkBefore(c.document(), c.selectionEnd()) == href;
}
}  // namespace

AccessibleTextBrowser::AccessibleTextBrowser(QTextBrowser* browser)
    : QAccessibleWidget(browser, QAccessible::EditableText) {}

QTextBrowser* AccessibleTextBrowser::browser() const { return static_cast<QTextBrowser*>(widget()); }

void* AccessibleTextBrowser::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QString AccessibleTextBrowser::text(QAccessible::Text t) const {
  // The text is read through the text interface, never all at once as a value.
  if (t == QAccessible::Value || t == QAccessible::Description) return {};
  return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleTextBrowser::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.readOnly = true;
  s.multiLine = true;
  s.selectableText = true;
  return s;
}

QString AccessibleTextBrowser::shown() const {
  const QTextDocument* doc = browser()->document();
  const int count = std::max(0, doc->characterCount() - 1);
  QString out(count, Qt::Uninitialized);
  for (int i = 0; i < count; ++i) {
    const QChar c = doc->characterAt(i);
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c.unicode() == kBeginningOfFrame ||
        c.unicode() == kEndOfFrame)
      out[i] = u'\n';
    else if (c == QChar::Nbsp)
      out[i] = u' ';
    else
      out[i] = c;
  }
  return out;
}

int AccessibleTextBrowser::characterCount() const { return std::max(0, browser()->document()->characterCount() - 1); }

QString AccessibleTextBrowser::text(int startOffset, int endOffset) const {
  const QString all = shown();
  if (endOffset < 0 || endOffset > all.size()) endOffset = static_cast<int>(all.size());
  startOffset = std::clamp(startOffset, 0, endOffset);
  return all.mid(startOffset, endOffset - startOffset);
}

void AccessibleTextBrowser::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  const QTextCursor c = browser()->textCursor();
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !c.hasSelection() || isLinkMark(c)) return;
  *startOffset = c.selectionStart();
  *endOffset = c.selectionEnd();
}

int AccessibleTextBrowser::selectionCount() const {
  const QTextCursor c = browser()->textCursor();
  return c.hasSelection() && !isLinkMark(c) ? 1 : 0;
}

void AccessibleTextBrowser::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void AccessibleTextBrowser::removeSelection(int selectionIndex) {
  if (selectionIndex != 0) return;
  QTextCursor c = browser()->textCursor();
  c.clearSelection();
  browser()->setTextCursor(c);
}

void AccessibleTextBrowser::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  QTextCursor c = browser()->textCursor();
  c.setPosition(std::clamp(startOffset, 0, characterCount()));
  c.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
  browser()->setTextCursor(c);
}

int AccessibleTextBrowser::cursorPosition() const { return browser()->textCursor().position(); }

void AccessibleTextBrowser::setCursorPosition(int position) {
  QTextCursor c = browser()->textCursor();
  c.setPosition(std::clamp(position, 0, characterCount()));
  browser()->setTextCursor(c);
}

std::pair<int, int> AccessibleTextBrowser::lineAt(int offset) const {
  const int count = characterCount();
  offset = std::clamp(offset, 0, count);
  const QTextBlock block = browser()->document()->findBlock(offset);
  if (!block.isValid()) return {offset, offset};
  const int blockEnd = std::min(block.position() + block.length(), count);
  const QTextLayout* layout = block.layout();
  const QTextLine line = layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
  if (!line.isValid()) return {block.position(), blockEnd};
  const int start = block.position() + line.textStart();
  const bool last = line.lineNumber() == layout->lineCount() - 1;
  return {start, last ? blockEnd : start + line.textLength()};
}

QString AccessibleTextBrowser::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary)
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
  std::tie(*startOffset, *endOffset) = lineAt(offset);
  return text(*startOffset, *endOffset);
}

QString AccessibleTextBrowser::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary)
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
  const int lineStart = lineAt(offset).first;
  if (lineStart == 0) {
    *startOffset = *endOffset = 0;
    return {};
  }
  return textAtOffset(lineStart - 1, boundaryType, startOffset, endOffset);
}

QString AccessibleTextBrowser::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                               int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary)
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
  const int lineEnd = lineAt(offset).second;
  if (lineEnd >= characterCount()) {
    *startOffset = *endOffset = characterCount();
    return {};
  }
  return textAtOffset(lineEnd, boundaryType, startOffset, endOffset);
}

QRect AccessibleTextBrowser::characterRect(int offset) const {
  if (offset < 0 || offset >= characterCount()) return {};
  QTextCursor c(browser()->document());
  c.setPosition(offset);
  QRect r = browser()->cursorRect(c);
  r.setWidth(std::max(1, browser()->fontMetrics().horizontalAdvance(shown().at(offset))));
  return r.translated(browser()->viewport()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleTextBrowser::offsetAtPoint(const QPoint& point) const {
  const QPoint local = browser()->viewport()->mapFromGlobal(point);
  if (!browser()->viewport()->rect().contains(local)) return -1;
  return browser()->cursorForPosition(local).position();
}

void AccessibleTextBrowser::scrollToSubstring(int startIndex, int) {
  // Shows the text without moving the caret a screen reader follows.
  const QTextCursor keep = browser()->textCursor();
  const int x = browser()->horizontalScrollBar()->value();
  setCursorPosition(startIndex);
  browser()->ensureCursorVisible();
  const int y = browser()->verticalScrollBar()->value();
  browser()->setTextCursor(keep);
  browser()->horizontalScrollBar()->setValue(x);
  browser()->verticalScrollBar()->setValue(y);
}

QString AccessibleTextBrowser::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

}  // namespace quillbee
