#include "ui/accessibility/AccessibleTextBox.h"

#include <QFontMetrics>
#include <algorithm>

#include "ui/widgets/TextBox.h"

namespace quillbee {

namespace {
// Where the box starts its lines: inside its sunken edge and a margin.
constexpr int kTextInset = 5;
}  // namespace

AccessibleTextBox::AccessibleTextBox(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

void* AccessibleTextBox::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QString AccessibleTextBox::text(QAccessible::Text t) const {
  // The text is read through the text interface; said again as a description it would be
  // heard twice.
  if (t == QAccessible::Description) return {};
  return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleTextBox::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.readOnly = true;
  s.multiLine = true;
  s.selectableText = true;
  return s;
}

TextBox* AccessibleTextBox::box() const { return static_cast<TextBox*>(widget()); }

QString AccessibleTextBox::shown() const { return box()->shownText(); }

int AccessibleTextBox::cursorPosition() const { return box()->caret(); }

void AccessibleTextBox::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

void AccessibleTextBox::setCursorPosition(int position) { box()->setCaret(position); }

QString AccessibleTextBox::text(int startOffset, int endOffset) const {
  const QString all = shown();
  if (endOffset < 0 || endOffset > all.size()) endOffset = static_cast<int>(all.size());
  startOffset = std::clamp(startOffset, 0, endOffset);
  return all.mid(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::characterCount() const { return static_cast<int>(shown().size()); }

QRect AccessibleTextBox::characterRect(int offset) const {
  const QString all = shown();
  if (offset < 0 || offset >= all.size()) return {};
  const QFontMetrics fm(widget()->font());
  const qsizetype lineStart = offset == 0 ? 0 : all.lastIndexOf(u'\n', offset - 1) + 1;
  const qsizetype line = all.left(lineStart).count(u'\n');
  const QString before = all.mid(lineStart, offset - lineStart);
  const QRect local(kTextInset + fm.horizontalAdvance(before), kTextInset + static_cast<int>(line) * fm.lineSpacing(),
                    std::max(1, fm.horizontalAdvance(all.at(offset))), fm.height());
  return local.translated(widget()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleTextBox::offsetAtPoint(const QPoint& point) const {
  const QString all = shown();
  for (int i = 0; i < all.size(); ++i)
    if (characterRect(i).contains(point)) return i;
  return -1;
}

QString AccessibleTextBox::attributes(int, int* startOffset, int* endOffset) const {
  // The whole text is in one font and colour.
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

}  // namespace quillbee
