#include "ui/widgets/Label.h"

#include <QMouseEvent>
#include <QPainter>

namespace quillbee {

Label::Label(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(true);
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString& caption) {
  setText(caption);
  setAccessibleName(caption.isEmpty() ? purpose_ : QString());
}

void Label::setPurpose(const QString& purpose) {
  purpose_ = purpose;
  setAccessibleName(text().isEmpty() ? purpose_ : QString());
}

void Label::setSingleBorder(bool on) {
  border_ = on;
  setContentsMargins(on ? 1 : 0, on ? 1 : 0, on ? 1 : 0, on ? 1 : 0);
  update();
}

void Label::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (border_) {
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace quillbee
