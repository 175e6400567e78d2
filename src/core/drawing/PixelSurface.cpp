#include "core/drawing/PixelSurface.h"

#include <vector>

namespace quillbee {

namespace {
constexpr double kMiddle = 0.5;  // from a pixel's corner to its middle
}

void PixelSurface::printText(double x, double y, const QString& text, Rgb colour) {
  s_.printText(x, y, text, colour);  // text is placed by its box, which starts at the pixel's corner
}

void PixelSurface::drawLine(double x1, double y1, double x2, double y2, double penWidth, Rgb colour) {
  s_.drawLine(x1 + kMiddle, y1 + kMiddle, x2 + kMiddle, y2 + kMiddle, penWidth, colour);
}

void PixelSurface::drawBox(double x1, double y1, double x2, double y2, Rgb colour) {
  s_.drawBox(x1 + kMiddle, y1 + kMiddle, x2 + kMiddle, y2 + kMiddle, colour);
}

void PixelSurface::fillBox(double x1, double y1, double x2, double y2, Rgb fill, std::optional<Rgb> outline) {
  s_.fillBox(x1 + kMiddle, y1 + kMiddle, x2 + kMiddle, y2 + kMiddle, fill, outline);
}

void PixelSurface::fillCircle(double cx, double cy, double radius, Rgb fill, Rgb outline) {
  s_.fillCircle(cx + kMiddle, cy + kMiddle, radius, fill, outline);
}

void PixelSurface::fillPolygon(std::span<const QPointF> points, Rgb fill, Rgb outline) {
  std::vector<QPointF> moved(points.begin(), points.end());
  for (QPointF& p : moved) p += QPointF(kMiddle, kMiddle);
  s_.fillPolygon(moved, fill, outline);
}

}  // namespace quillbee
