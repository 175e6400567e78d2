#pragma once

#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <map>
#include <utility>
#include <vector>

#include "ui/widgets/BuiltPictures.h"

namespace quillbee {

// Shows a picture from the bitmaps it was rendered into when the program was built: the bitmap
// of the size and pixel ratio asked for, as it is, or where there is none, the nearest larger one
// scaled down smoothly (the largest scaled up, beyond it). A bitmap is prepared (its pixels read
// from the program's resources and its words laid on them) when it is first shown, and each
// bitmap or scaled size becomes a pixmap once, kept by the engine; nothing goes through Qt's
// pixmap cache, whose flush timer would wake the program long after the picture was drawn.
class BitmapIconEngine : public QIconEngine {
 public:
  explicit BitmapIconEngine(const BuiltPicture& picture);

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  QString key() const override;
  QIconEngine* clone() const override;

 private:
  // The picture at `size` device pixels (the drawing's proportions kept within it).
  QPixmap at(const QSize& size);

  // The bitmap `index` as a pixmap, prepared when first asked for.
  const QPixmap& bitmap(std::size_t index);

  const BuiltPicture* picture_;
  std::vector<QPixmap> pixmaps_;                   // each bitmap's, prepared when first shown
  std::map<std::pair<int, int>, QPixmap> scaled_;  // the sizes no bitmap has, made from one when first shown
};

}  // namespace quillbee
