#include "ui/widgets/ImageBox.h"

#include <QPainter>

namespace quillbee {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void ImageBox::setPicture(const Picture& picture) {
  picture_ = picture;
  update();
}

void ImageBox::setStretch(bool stretch) {
  stretch_ = stretch;
  update();
}

void ImageBox::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF target = stretch_ ? QRectF(rect()) : QRectF(QPointF(0, 0), QSizeF(picture_.naturalSize()));
  picture_.paint(p, target);
}

}  // namespace quillbee
