#include "ui/widgets/PainterSurface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPolygonF>
#include <vector>

#include "ui/widgets/Fonts.h"

namespace quillbee {

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QFont toQFont(const FontSpec& font) {
  QFont f(installedFace(font.face));
  // What the face lacks in the program's language is drawn in the language's own faces.
  if (!scriptFaces().isEmpty()) f.setFamilies(f.families() + scriptFaces());
  f.setPointSizeF(font.points);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

PainterSurface::PainterSurface(QPaintDevice* device, double pixelsPerUnitX, double pixelsPerUnitY, double scaleW,
                               double scaleH, Rgb background)
    : device_(device),
      kx_(pixelsPerUnitX),
      ky_(pixelsPerUnitY),
      scaleW_(scaleW),
      scaleH_(scaleH),
      background_(background) {}

PainterSurface::PainterSurface(QPainter* openPainter, double pixelsPerUnitX, double pixelsPerUnitY, double scaleW,
                               double scaleH, Rgb background)
    : open_(openPainter),
      kx_(pixelsPerUnitX),
      ky_(pixelsPerUnitY),
      scaleW_(scaleW),
      scaleH_(scaleH),
      background_(background) {}

void PainterSurface::setScale(double pixelsPerUnitX, double pixelsPerUnitY, double scaleW, double scaleH) {
  kx_ = pixelsPerUnitX;
  ky_ = pixelsPerUnitY;
  scaleW_ = scaleW;
  scaleH_ = scaleH;
}

template <typename Fn>
void PainterSurface::paint(Fn&& fn) {
  if (open_) {
    open_->save();
    open_->setRenderHint(QPainter::Antialiasing);
    open_->setRenderHint(QPainter::TextAntialiasing);
    fn(*open_);
    open_->restore();
    return;
  }
  if (!device_) return;
  QPainter p(device_);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  fn(p);
}

void PainterSurface::setFont(const FontSpec& font) {
  fontSpec_ = font;
  font_ = toQFont(font);
}

QFontMetricsF PainterSurface::metrics() const {
  QPaintDevice* dev = open_ ? open_->device() : device_;
  return dev ? QFontMetricsF(font_, dev) : QFontMetricsF(font_);
}

double PainterSurface::textWidth(const QString& text) const { return metrics().horizontalAdvance(text) / kx_; }

double PainterSurface::textHeight(const QString& text) const {
  const qsizetype lines = text.count(u'\n') + 1;
  return metrics().height() * static_cast<double>(lines) / ky_;
}

void PainterSurface::printText(double x, double y, const QString& text, Rgb colour) {
  paint([&](QPainter& p) {
    p.setFont(font_);
    p.setPen(toQColor(colour));
    const QFontMetricsF fm(font_, p.device());
    const double across = mirrored_ ? -fm.horizontalAdvance(text) : 0;
    p.drawText(map(x, y) + QPointF(across, fm.ascent()), text);
  });
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2, double penWidth, Rgb colour) {
  paint([&](QPainter& p) {
    QPen pen(toQColor(colour), penWidth * penScale_);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(map(x1, y1), map(x2, y2));
  });
}

void PainterSurface::drawBox(double x1, double y1, double x2, double y2, Rgb colour) {
  paint([&](QPainter& p) {
    p.setPen(QPen(toQColor(colour), penScale_));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(map(x1, y1), map(x2, y2)).normalized());
  });
}

void PainterSurface::fillBox(double x1, double y1, double x2, double y2, Rgb fill, std::optional<Rgb> outline) {
  paint([&](QPainter& p) {
    const QRectF r = QRectF(map(x1, y1), map(x2, y2)).normalized();
    if (outline) {
      p.setPen(QPen(toQColor(*outline), penScale_));
      p.setBrush(toQColor(fill));
      p.drawRect(r);
    } else {
      p.setRenderHint(QPainter::Antialiasing, false);
      p.fillRect(r, toQColor(fill));
    }
  });
}

void PainterSurface::fillCircle(double cx, double cy, double radius, Rgb fill, Rgb outline) {
  paint([&](QPainter& p) {
    p.setPen(QPen(toQColor(outline), penScale_));
    p.setBrush(toQColor(fill));
    p.drawEllipse(map(cx, cy), radius * kx_, radius * kx_);
  });
}

void PainterSurface::fillPolygon(std::span<const QPointF> points, Rgb fill, Rgb outline) {
  paint([&](QPainter& p) {
    QPolygonF poly;
    for (const QPointF& pt : points) poly << map(pt.x(), pt.y());
    p.setPen(QPen(toQColor(outline), penScale_));
    p.setBrush(toQColor(fill));
    p.drawPolygon(poly);
  });
}

void PainterSurface::clear() {
  paint([&](QPainter& p) {
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRectF(0, 0, p.device()->width(), p.device()->height()), toQColor(background_));
  });
}

}  // namespace quillbee
