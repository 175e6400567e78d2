#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;

namespace quillbee {

// A picture as the windows hand it around: a vector drawing compiled into the program.
// Copying a picture copies only its name; it is drawn afresh at the size and pixel ratio
// it is shown at, so it stays crisp on any screen.
class Picture {
 public:
  Picture() = default;
  explicit Picture(QString resource) : resource_(std::move(resource)) {}

  bool isNull() const { return resource_.isEmpty(); }
  QString resource() const { return resource_; }
  QSize naturalSize() const;
  QPixmap pixmap(QSize logicalSize, qreal devicePixelRatio) const;
  void paint(QPainter& painter, const QRectF& target) const;

  bool operator==(const Picture&) const = default;

 private:
  QString resource_;
};

}  // namespace quillbee
