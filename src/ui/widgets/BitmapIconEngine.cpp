#include "ui/widgets/BitmapIconEngine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace quillbee {

BitmapIconEngine::BitmapIconEngine(const BuiltPicture& picture) : picture_(&picture) {
  const QImage::Format format = picture.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
  for (int i = 0; i < picture.bitmapCount; ++i) {
    const PictureBitmap& b = picture.bitmaps[i];
    // The image reads the compiled-in pixels where they are; it never writes them.
    bitmaps_.emplace_back(reinterpret_cast<const uchar*>(b.pixels), b.width, b.height, b.width * 4, format);
  }
  pixmaps_.resize(bitmaps_.size());
}

QSize BitmapIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
  return QSize(picture_->width, picture_->height).scaled(size, Qt::KeepAspectRatio);
}

QPixmap BitmapIconEngine::at(const QSize& size) {
  const QSize want = actualSize(size, QIcon::Normal, QIcon::Off);
  if (want.isEmpty() || bitmaps_.empty()) return QPixmap();
  // That size, or else the smallest bitmap that covers it, or else the largest.
  std::size_t best = 0;
  auto covers = [&](std::size_t i) {
    return bitmaps_[i].width() >= want.width() && bitmaps_[i].height() >= want.height();
  };
  auto area = [&](std::size_t i) { return qint64(bitmaps_[i].width()) * bitmaps_[i].height(); };
  auto better = [&](std::size_t i, std::size_t than) {
    if (covers(i) != covers(than)) return covers(i);
    return covers(i) ? area(i) < area(than) : area(i) > area(than);
  };
  for (std::size_t i = 0; i < bitmaps_.size(); ++i) {
    if (bitmaps_[i].size() == want) {
      best = i;
      break;
    }
    if (better(i, best)) best = i;
  }
  if (pixmaps_[best].isNull()) pixmaps_[best] = QPixmap::fromImage(bitmaps_[best], Qt::NoOpaqueDetection);
  if (bitmaps_[best].size() == want) return pixmaps_[best];
  return pixmaps_[best].scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap BitmapIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal) {
  QPixmap shown = at(size);
  if (mode == QIcon::Normal || shown.isNull() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
    return shown;
  // A disabled, active or selected picture as the style draws one.
  QStyleOption option(0);
  option.palette = QGuiApplication::palette();
  return QApplication::style()->generatedIconPixmap(mode, shown, &option);
}

QPixmap BitmapIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return scaledPixmap(size, mode, state, 1.0);
}

void BitmapIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
  painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
}

QList<QSize> BitmapIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
  QList<QSize> sizes;
  for (int i = 0; i < picture_->sizeCount; ++i) sizes.append(QSize(picture_->sizes[2 * i], picture_->sizes[2 * i + 1]));
  return sizes;
}

QString BitmapIconEngine::key() const { return QStringLiteral("quillbee.bitmap"); }

QIconEngine* BitmapIconEngine::clone() const { return new BitmapIconEngine(*this); }

}  // namespace quillbee
