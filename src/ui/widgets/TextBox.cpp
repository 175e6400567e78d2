#include "ui/widgets/TextBox.h"

#include <qdrawutil.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>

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
  setAccessibleDescription(QString(text).remove(u'\r'));
  update();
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
  QString text = text_;
  text.remove(u'\r');
  for (const QString& line : text.split(u'\n')) {
    if (y > inside.bottom()) break;
    // Every line on the box's own baseline, whatever face shows a letter the box's face lacks;
    // from the left, or from the right in a box laid out from right to left.
    const int wide = fm.horizontalAdvance(line);
    const int x = isRightToLeft() ? inside.right() + 1 - wide : inside.left();
    p.drawText(QPoint(x, y + fm.ascent()), line);
    y += fm.lineSpacing();
  }
  p.setClipping(false);
  if (hasFocus()) drawFocusRect(p, *this, rect().adjusted(kEdge, kEdge, -kEdge, -kEdge));
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QString text = text_;
    QGuiApplication::clipboard()->setText(text.remove(u'\r'));
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace quillbee
