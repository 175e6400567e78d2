#include "ui/widgets/Bevel.h"

#include <QPainter>

namespace quillbee {

void drawBevel(QPainter& p, const QRect& rect, int width, const QColor& light, const QColor& shadow) {
  for (int i = 0; i < width; ++i) {
    const QRect b = rect.adjusted(i, i, -i - 1, -i - 1);
    p.setPen(light);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(shadow);
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());
  }
}

}  // namespace quillbee
