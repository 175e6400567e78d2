#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace quillbee {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  constexpr bool operator==(const Rgb&) const = default;
};

constexpr Rgb rgbHex(std::uint32_t rrggbb) {
  return {static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
          static_cast<std::uint8_t>(rrggbb)};
}

// The program's 16 numbered colours: 0 black, 9 bright blue, 10 bright green, 11 bright cyan,
// 12 bright red, 14 yellow, ...
Rgb paletteColour(int index);

struct FontSpec {
  QString face;
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const FontSpec&) const = default;
};

// A drawing surface measured in its own scale units (twips on the windows' picture boxes,
// pixels in the fact picture window, the 850 x 1100 page frame on paper). Everything that
// draws a problem, a table, a worksheet or an object writes through this interface.
class Surface {
 public:
  virtual ~Surface() = default;

  virtual double scaleWidth() const = 0;
  virtual double scaleHeight() const = 0;

  virtual void setFont(const FontSpec& font) = 0;
  virtual double textWidth(const QString& text) const = 0;
  virtual double textHeight(const QString& text) const = 0;

  // Text with its top-left corner at (x, y).
  virtual void printText(double x, double y, const QString& text, Rgb colour) = 0;
  // A line; the pen width is in screen pixels.
  virtual void drawLine(double x1, double y1, double x2, double y2, double penWidth, Rgb colour) = 0;
  // A rectangle outline, one pixel wide.
  virtual void drawBox(double x1, double y1, double x2, double y2, Rgb colour) = 0;
  // A filled rectangle, outlined when an outline colour is given.
  virtual void fillBox(double x1, double y1, double x2, double y2, Rgb fill, std::optional<Rgb> outline) = 0;
  virtual void fillCircle(double cx, double cy, double radius, Rgb fill, Rgb outline) = 0;
  virtual void fillPolygon(std::span<const QPointF> points, Rgb fill, Rgb outline) = 0;
  // Everything drawn is wiped to the background colour.
  virtual void clear() = 0;
};

// Text centred on (x, y): its top-left corner half its width to the left and half its height up.
void printCentred(Surface& s, double x, double y, const QString& text, Rgb colour);

// A number written as on paper: its last character centred on (x, y), each further one a
// character's width to the left, so the units of numbers on the same column line up. Gives the
// top-left corner of the leftmost character ((x, y) for an empty text).
QPointF printRightAligned(Surface& s, double x, double y, const QString& text, Rgb colour);

}  // namespace quillbee
