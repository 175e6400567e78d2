#include "ui/widgets/ImageBox.h"

#include <QPainter>

namespace quillbee {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void ImageBox::setPicture(const QIcon& picture) {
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
  if (!stretch_) {
    picture_.paint(&p, rect(), Qt::AlignLeft | Qt::AlignTop);
    return;
  }
  // A picture of other proportions than the control's is stretched to fill it.
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(rect(), picture_.pixmap(size(), devicePixelRatioF()));
}

}  // namespace quillbee
