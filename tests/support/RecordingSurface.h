#pragma once

#include <QString>
#include <vector>

#include "core/drawing/Surface.h"

namespace quillbee {

// A surface that draws nothing and records every call, with fixed text metrics: every
// character is `charWidth` wide and every line `lineHeight` high. Tests compare what a
// drawing routine did with the positions it must draw at.
class RecordingSurface : public Surface {
 public:
  enum class Kind { Text, Line, Box, FilledBox, Circle, Polygon, Clear, Font };
  struct Op {
    Kind kind = Kind::Clear;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // text: top-left; circle: centre and radius in x2
    QString text;
    Rgb colour;  // text, line and outline colour
    Rgb fill;
    bool outlined = false;
    double penWidth = 0;
    std::vector<QPointF> points;
    FontSpec font;
  };

  RecordingSurface(double scaleWidth, double scaleHeight, double charWidth = 100, double lineHeight = 200);

  // From here on the text's metrics follow the font's size: `charWidth` and `lineHeight` are
  // those of a font of `points` points, and a font of half that size measures half as much.
  void measureByFontSize(double points) { metricsPoints_ = points; }

  double scaleWidth() const override { return width_; }
  double scaleHeight() const override { return height_; }
  void setFont(const FontSpec& font) override;
  double textWidth(const QString& text) const override {
    return charWidth_ * sizeFactor() * static_cast<double>(text.size());
  }
  double textHeight(const QString&) const override { return lineHeight_ * sizeFactor(); }
  void printText(double x, double y, const QString& text, Rgb colour) override;
  void drawLine(double x1, double y1, double x2, double y2, double penWidth, Rgb colour) override;
  void drawBox(double x1, double y1, double x2, double y2, Rgb colour) override;
  void fillBox(double x1, double y1, double x2, double y2, Rgb fill, std::optional<Rgb> outline) override;
  void fillCircle(double cx, double cy, double radius, Rgb fill, Rgb outline) override;
  void fillPolygon(std::span<const QPointF> points, Rgb fill, Rgb outline) override;
  void clear() override;

  const std::vector<Op>& ops() const { return ops_; }
  std::vector<Op> opsOf(Kind kind) const;
  void reset() { ops_.clear(); }

 private:
  double sizeFactor() const { return metricsPoints_ > 0 ? points_ / metricsPoints_ : 1; }

  double width_, height_, charWidth_, lineHeight_;
  double metricsPoints_ = 0;  // 0: the metrics are the same at every size
  double points_ = 0;         // the font's size
  std::vector<Op> ops_;
};

}  // namespace quillbee
