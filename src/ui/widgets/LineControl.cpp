#include "ui/widgets/LineControl.h"

#include <QPainter>
#include <algorithm>

#include "ui/widgets/PainterSurface.h"

namespace quillbee {

LineControl::LineControl(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
  place();
}

void LineControl::setLine(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  place();
}

void LineControl::setBorderWidth(int pixels) {
  width_ = std::max(pixels, 1);
  place();
}

void LineControl::setBorderColour(Rgb colour) {
  colour_ = colour;
  update();
}

void LineControl::place() {
  // The widget covers the line's pixels: a thick line is centred on the points it joins.
  const int before = (width_ - 1) / 2;
  const int after = width_ - 1 - before;
  setGeometry(QRect(QPoint(std::min(x1_, x2_) - before, std::min(y1_, y2_) - before),
                    QPoint(std::max(x1_, x2_) + after, std::max(y1_, y2_) + after)));
  update();
}

void LineControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (x1_ == x2_ || y1_ == y2_) {
    p.fillRect(rect(), toQColor(colour_));  // upright or level: exactly its pixels
    return;
  }
  // A slanting line through the centres of its end pixels.
  const QPointF centre(0.5, 0.5);
  const QPoint origin = geometry().topLeft();
  QPen pen(toQColor(colour_), width_);
  pen.setCapStyle(Qt::SquareCap);
  p.setPen(pen);
  p.setRenderHint(QPainter::Antialiasing);
  p.drawLine(QPointF(QPoint(x1_, y1_) - origin) + centre, QPointF(QPoint(x2_, y2_) - origin) + centre);
}

}  // namespace quillbee
