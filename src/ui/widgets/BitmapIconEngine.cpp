#include "ui/widgets/BitmapIconEngine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace quillbee {

BitmapIconEngine::BitmapIconEngine(const BuiltPicture& picture)
    : picture_(&picture), pixmaps_(std::size_t(picture.drawing->bitmapCount)) {}

QSize BitmapIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
  return QSize(picture_->drawing->width, picture_->drawing->height).scaled(size, Qt::KeepAspectRatio);
}

const QPixmap& BitmapIconEngine::bitmap(std::size_t index) {
  QPixmap& made = pixmaps_[index];
  if (made.isNull()) made = QPixmap::fromImage(preparedBitmap(*picture_, int(index)), Qt::NoOpaqueDetection);
  return made;
}

QPixmap BitmapIconEngine::at(const QSize& size) {
  const QSize want = actualSize(size, QIcon::Normal, QIcon::Off);
  const BuiltDrawing& drawing = *picture_->drawing;
  if (want.isEmpty() || drawing.bitmapCount == 0) return QPixmap();
  // That size, or else the smallest bitmap that covers it, or else the largest.
  auto sizeOf = [&](std::size_t i) { return QSize(drawing.bitmaps[i].width, drawing.bitmaps[i].height); };
  auto covers = [&](std::size_t i) { return sizeOf(i).width() >= want.width() && sizeOf(i).height() >= want.height(); };
  auto area = [&](std::size_t i) { return qint64(sizeOf(i).width()) * sizeOf(i).height(); };
  auto better = [&](std::size_t i, std::size_t than) {
    if (covers(i) != covers(than)) return covers(i);
    return covers(i) ? area(i) < area(than) : area(i) > area(than);
  };
  std::size_t best = 0;
  for (std::size_t i = 0; i < std::size_t(drawing.bitmapCount); ++i) {
    if (sizeOf(i) == want) return bitmap(i);
    if (better(i, best)) best = i;
  }
  QPixmap& made = scaled_[{want.width(), want.height()}];
  if (made.isNull()) made = bitmap(best).scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return made;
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
  const BuiltDrawing& drawing = *picture_->drawing;
  for (int i = 0; i < drawing.sizeCount; ++i) sizes.append(QSize(drawing.sizes[2 * i], drawing.sizes[2 * i + 1]));
  return sizes;
}

QString BitmapIconEngine::key() const { return QStringLiteral("quillbee.bitmap"); }

QIconEngine* BitmapIconEngine::clone() const { return new BitmapIconEngine(*this); }

}  // namespace quillbee
