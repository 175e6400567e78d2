#include "platform/Picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quillbee {

QSize Picture::naturalSize() const {
  if (isNull()) return {};
  QSvgRenderer r(resource_);
  return r.defaultSize();
}

QPixmap Picture::pixmap(QSize logicalSize, qreal devicePixelRatio) const {
  QPixmap pm(logicalSize * devicePixelRatio);
  pm.fill(Qt::transparent);
  pm.setDevicePixelRatio(devicePixelRatio);
  if (!isNull()) {
    QPainter p(&pm);
    paint(p, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
  }
  return pm;
}

void Picture::paint(QPainter& painter, const QRectF& target) const {
  if (isNull()) return;
  QSvgRenderer r(resource_);
  r.render(&painter, target);
}

}  // namespace quillbee
