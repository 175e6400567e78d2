#include "ui/widgets/TextBox.h"

#include <qdrawutil.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "ui/widgets/FocusStyle.h"

namespace quillbee {

namespace {
constexpr int kEdge = 2;    // the sunken edge
constexpr int kMargin = 3;  // between the edge and the text
}  // namespace

TextBox::TextBox(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setColours(Qt::black, Qt::white);
}

void TextBox::setPlainText(const QString& text) {
  text_ = text;
  setAccessibleDescription(shownText());
  caret_ = 0;
  update();
}

QString TextBox::shownText() const { return QString(text_).remove(u'\r'); }

void TextBox::setCaret(int position) {
  const int to = std::clamp(position, 0, static_cast<int>(shownText().size()));
  if (to == caret_) return;
  caret_ = to;
  update();
  if (QAccessible::isActive()) {
    QAccessibleTextCursorEvent moved(this, caret_);
    QAccessible::updateAccessibility(&moved);
  }
}

void TextBox::setColours(const QColor& text, const QColor& base) {
  QPalette pal = palette();
  pal.setColor(QPalette::Text, text);
  pal.setColor(QPalette::Base, base);
  setPalette(pal);
  setForegroundRole(QPalette::Text);
  setBackgroundRole(QPalette::Base);
}

void TextBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Base));
  // A sunken edge, dark above and to the left; the last column and row stay white.
  QPalette edge;
  edge.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
  edge.setColor(QPalette::Light, QColor(0xDF, 0xDF, 0xDF));
  qDrawShadePanel(&p, rect().adjusted(0, 0, -1, -1), edge, true, kEdge);
  const QRect inside = rect().adjusted(kEdge + kMargin, kEdge + kMargin, -kEdge - kMargin, -kEdge - kMargin);
  p.setClipRect(rect().adjusted(kEdge, kEdge, -kEdge, -kEdge));
  p.setFont(font());
  p.setPen(palette().color(QPalette::Text));
  const QFontMetrics fm(font());
  int y = inside.top();
  int lineStart = 0;
  for (const QString& line : shownText().split(u'\n')) {
    if (y > inside.bottom()) break;
    // Every line on the box's own baseline, whatever face shows a letter the box's face lacks;
    // from the left, or from the right in a box laid out from right to left.
    const int wide = fm.horizontalAdvance(line);
    const int x = isRightToLeft() ? inside.right() + 1 - wide : inside.left();
    p.drawText(QPoint(x, y + fm.ascent()), line);
    // The caret, where the keys are, in the text's colour.
    if (hasFocus() && caret_ >= lineStart && caret_ <= lineStart + line.size()) {
      const int before = fm.horizontalAdvance(line.left(caret_ - lineStart));
      p.fillRect(QRect(isRightToLeft() ? x + wide - before : x + before, y, 1, fm.height()),
                 palette().color(QPalette::Text));
    }
    lineStart += static_cast<int>(line.size()) + 1;
    y += fm.lineSpacing();
  }
  p.setClipping(false);
  if (hasFocus()) drawFocusRect(p, *this, rect().adjusted(kEdge, kEdge, -kEdge, -kEdge));
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(shownText());
    event->accept();
    return;
  }
  const QString shown = shownText();
  const int end = static_cast<int>(shown.size());
  const int lineStart = caret_ == 0 ? 0 : static_cast<int>(shown.lastIndexOf(u'\n', caret_ - 1)) + 1;
  const auto lineEndFrom = [&](int from) {
    const auto at = shown.indexOf(u'\n', from);
    return at < 0 ? end : static_cast<int>(at);
  };
  const int lineEnd = lineEndFrom(caret_);
  const int column = caret_ - lineStart;
  int to = -1;
  if (event->matches(QKeySequence::MoveToPreviousChar)) {
    to = caret_ - 1;
  } else if (event->matches(QKeySequence::MoveToNextChar)) {
    to = caret_ + 1;
  } else if (event->matches(QKeySequence::MoveToPreviousLine)) {
    if (lineStart > 0) {
      const int before = lineStart >= 2 ? static_cast<int>(shown.lastIndexOf(u'\n', lineStart - 2)) + 1 : 0;
      to = std::min(before + column, lineStart - 1);
    } else {
      to = caret_;
    }
  } else if (event->matches(QKeySequence::MoveToNextLine)) {
    to = lineEnd < end ? std::min(lineEnd + 1 + column, lineEndFrom(lineEnd + 1)) : caret_;
  } else if (event->matches(QKeySequence::MoveToStartOfLine)) {
    to = lineStart;
  } else if (event->matches(QKeySequence::MoveToEndOfLine)) {
    to = lineEnd;
  } else if (event->matches(QKeySequence::MoveToStartOfDocument) || event->matches(QKeySequence::MoveToPreviousPage)) {
    to = 0;
  } else if (event->matches(QKeySequence::MoveToEndOfDocument) || event->matches(QKeySequence::MoveToNextPage)) {
    to = end;
  }
  if (to < 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  if (to == caret_ && QAccessible::isActive()) {
    // At an end the caret stays; a screen reader still reads where it is.
    QAccessibleTextCursorEvent stays(this, caret_);
    QAccessible::updateAccessibility(&stays);
  }
  setCaret(to);
}

}  // namespace quillbee
