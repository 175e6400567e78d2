#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace quillbee {

// A 3-D edge `width` pixels wide inside `rect`: `light` on the top and left, `shadow` on the
// bottom and right (swap them for a pressed or sunken look).
void drawBevel(QPainter& p, const QRect& rect, int width, const QColor& light, const QColor& shadow);

}  // namespace quillbee
