#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "core/drawing/Surface.h"

class QPaintDevice;

namespace quillbee {

QColor toQColor(Rgb c);
QFont toQFont(const FontSpec& font);

// A Surface over a Qt paint device. Coordinates in scale units are turned into the device's
// logical pixels by a plain factor, so fonts keep their size in points on any device.
// It either opens a painter for each operation on a device (a kept image) or uses a painter
// that somebody else holds open (a printed page).
class PainterSurface : public Surface {
 public:
  // `pixelsPerUnit`: device pixels for one scale unit; `scaleW`/`scaleH`: the size in units.
  PainterSurface(QPaintDevice* device, double pixelsPerUnitX, double pixelsPerUnitY, double scaleW, double scaleH,
                 Rgb background);
  PainterSurface(QPainter* openPainter, double pixelsPerUnitX, double pixelsPerUnitY, double scaleW, double scaleH,
                 Rgb background);

  // Pen widths are given in screen pixels; on a page they are scaled by this factor.
  void setPenScale(double devicePixelsPerScreenPixel) { penScale_ = devicePixelsPerScreenPixel; }
  void setScale(double pixelsPerUnitX, double pixelsPerUnitY, double scaleW, double scaleH);
  void setBackground(Rgb background) { background_ = background; }
  // Mirrored, every drawing stands where the drawing of a window laid out from right to left
  // stands: x measured from the right edge of the scale width. Letters are not mirrored: a text
  // has its right end where its left end would be.
  void setMirrored(bool mirrored) { mirrored_ = mirrored; }
  Rgb background() const { return background_; }
  const FontSpec& font() const { return fontSpec_; }

  double scaleWidth() const override { return scaleW_; }
  double scaleHeight() const override { return scaleH_; }
  void setFont(const FontSpec& font) override;
  double textWidth(const QString& text) const override;
  double textHeight(const QString& text) const override;
  void printText(double x, double y, const QString& text, Rgb colour) override;
  void drawLine(double x1, double y1, double x2, double y2, double penWidth, Rgb colour) override;
  void drawBox(double x1, double y1, double x2, double y2, Rgb colour) override;
  void fillBox(double x1, double y1, double x2, double y2, Rgb fill, std::optional<Rgb> outline) override;
  void fillCircle(double cx, double cy, double radius, Rgb fill, Rgb outline) override;
  void fillPolygon(std::span<const QPointF> points, Rgb fill, Rgb outline) override;
  void clear() override;

 private:
  template <typename Fn>
  void paint(Fn&& fn);
  QPointF map(double x, double y) const { return {(mirrored_ ? scaleW_ - x : x) * kx_, y * ky_}; }
  QFontMetricsF metrics() const;

  QPaintDevice* device_ = nullptr;
  QPainter* open_ = nullptr;
  double kx_, ky_, scaleW_, scaleH_;
  double penScale_ = 1.0;
  bool mirrored_ = false;
  Rgb background_;
  FontSpec fontSpec_;
  QFont font_;
};

}  // namespace quillbee
