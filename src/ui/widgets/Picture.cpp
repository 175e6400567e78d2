#include "ui/widgets/Picture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <map>
#include <memory>

namespace quillbee {

namespace {

// Each drawing is read once and kept for the life of the program: buttons and images paint
// their pictures on every repaint.
QSvgRenderer& renderer(const QString& resource) {
  static std::map<QString, std::unique_ptr<QSvgRenderer>> loaded;
  std::unique_ptr<QSvgRenderer>& r = loaded[resource];
  if (!r) r = std::make_unique<QSvgRenderer>(resource);
  return *r;
}

}  // namespace

QSize Picture::naturalSize() const {
  if (isNull()) return {};
  return renderer(resource_).defaultSize();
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
  renderer(resource_).render(&painter, target);
}

}  // namespace quillbee
