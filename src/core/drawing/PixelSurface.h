#pragma once

#include "core/drawing/Surface.h"

namespace quillbee {

// A surface in whole pixels: the point (x, y) is pixel (x, y) itself, so a one-pixel outline through whole-number
// points covers whole pixels instead of straddling two. It passes everything on to a surface measured in pixel edges (a
// painter's), half a pixel on.
class PixelSurface : public Surface {
 public:
  explicit PixelSurface(Surface& edges) : s_(edges) {}

  double scaleWidth() const override { return s_.scaleWidth(); }
  double scaleHeight() const override { return s_.scaleHeight(); }
  void setFont(const FontSpec& font) override { s_.setFont(font); }
  double textWidth(const QString& text) const override { return s_.textWidth(text); }
  double textHeight(const QString& text) const override { return s_.textHeight(text); }
  void printText(double x, double y, const QString& text, Rgb colour) override;
  void drawLine(double x1, double y1, double x2, double y2, double penWidth, Rgb colour) override;
  void drawBox(double x1, double y1, double x2, double y2, Rgb colour) override;
  void fillBox(double x1, double y1, double x2, double y2, Rgb fill, std::optional<Rgb> outline) override;
  void fillCircle(double cx, double cy, double radius, Rgb fill, Rgb outline) override;
  void fillPolygon(std::span<const QPointF> points, Rgb fill, Rgb outline) override;
  void clear() override { s_.clear(); }

 private:
  Surface& s_;
};

}  // namespace quillbee
