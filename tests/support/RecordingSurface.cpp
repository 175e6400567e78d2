#include "support/RecordingSurface.h"

namespace quillbee {

namespace {

RecordingSurface::Op makeOp(RecordingSurface::Kind kind, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0) {
  RecordingSurface::Op op;
  op.kind = kind;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  return op;
}

}  // namespace

RecordingSurface::RecordingSurface(double scaleWidth, double scaleHeight, double charWidth, double lineHeight)
    : width_(scaleWidth), height_(scaleHeight), charWidth_(charWidth), lineHeight_(lineHeight) {}

void RecordingSurface::setFont(const FontSpec& font) {
  points_ = font.points;
  Op op = makeOp(Kind::Font);
  op.font = font;
  ops_.push_back(std::move(op));
}

void RecordingSurface::printText(double x, double y, const QString& text, Rgb colour) {
  Op op = makeOp(Kind::Text, x, y);
  op.text = text;
  op.colour = colour;
  ops_.push_back(std::move(op));
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2, double penWidth, Rgb colour) {
  Op op = makeOp(Kind::Line, x1, y1, x2, y2);
  op.penWidth = penWidth;
  op.colour = colour;
  ops_.push_back(std::move(op));
}

void RecordingSurface::drawBox(double x1, double y1, double x2, double y2, Rgb colour) {
  Op op = makeOp(Kind::Box, x1, y1, x2, y2);
  op.colour = colour;
  ops_.push_back(std::move(op));
}

void RecordingSurface::fillBox(double x1, double y1, double x2, double y2, Rgb fill, std::optional<Rgb> outline) {
  Op op = makeOp(Kind::FilledBox, x1, y1, x2, y2);
  op.fill = fill;
  op.outlined = outline.has_value();
  op.colour = outline.value_or(Rgb{});
  ops_.push_back(std::move(op));
}

void RecordingSurface::fillCircle(double cx, double cy, double radius, Rgb fill, Rgb outline) {
  Op op = makeOp(Kind::Circle, cx, cy, radius);
  op.fill = fill;
  op.colour = outline;
  op.outlined = true;
  ops_.push_back(std::move(op));
}

void RecordingSurface::fillPolygon(std::span<const QPointF> points, Rgb fill, Rgb outline) {
  Op op = makeOp(Kind::Polygon);
  op.points.assign(points.begin(), points.end());
  op.fill = fill;
  op.colour = outline;
  op.outlined = true;
  ops_.push_back(std::move(op));
}

void RecordingSurface::clear() { ops_.push_back(makeOp(Kind::Clear)); }

std::vector<RecordingSurface::Op> RecordingSurface::opsOf(Kind kind) const {
  std::vector<Op> out;
  for (const Op& op : ops_)
    if (op.kind == kind) out.push_back(op);
  return out;
}

}  // namespace quillbee
