#include "core/base/Centring.h"

#include <algorithm>

#include "core/base/Format.h"

namespace quillbee {

QPoint centredOrigin(const QRect& screen, const QSize& window) {
  const double left = (screen.width() - window.width()) * 0.5;
  const double top = (screen.height() - window.height()) * 0.5;
  return {screen.x() + static_cast<int>(roundHalfEven(left)), screen.y() + static_cast<int>(roundHalfEven(top))};
}

QRect placedBeside(const QRect& screen, const QRect& caller, const QSize& size, const QSize& minimum) {
  // The room left on each side of the caller, in the order the sides are tried.
  const QRect rooms[] = {
      QRect(QPoint(caller.right() + 1, screen.top()), screen.bottomRight()),
      QRect(screen.topLeft(), QPoint(caller.left() - 1, screen.bottom())),
      QRect(QPoint(screen.left(), caller.bottom() + 1), screen.bottomRight()),
      QRect(screen.topLeft(), QPoint(screen.right(), caller.top() - 1)),
  };
  auto place = [&](int side) {
    const QRect& room = rooms[side];
    const QSize fit = size.boundedTo(room.size());
    // Against the caller's edge, level with it where the room allows.
    const bool across = side < 2;
    const int x = across ? (side == 0 ? room.left() : room.right() + 1 - fit.width())
                         : std::clamp(caller.left(), room.left(), room.right() + 1 - fit.width());
    const int y = across ? std::clamp(caller.top(), room.top(), room.bottom() + 1 - fit.height())
                         : (side == 2 ? room.top() : room.bottom() + 1 - fit.height());
    return QRect(QPoint(x, y), fit);
  };
  for (int side = 0; side < 4; ++side) {
    if (rooms[side].width() >= size.width() && rooms[side].height() >= size.height()) return place(side);
  }
  int best = -1;
  long long bestArea = 0;
  for (int side = 0; side < 4; ++side) {
    const QSize room = rooms[side].size();
    if (rooms[side].isEmpty() || room.width() < minimum.width() || room.height() < minimum.height()) continue;
    const QSize fit = size.boundedTo(room);
    const long long area = static_cast<long long>(fit.width()) * fit.height();
    if (area > bestArea) {
      best = side;
      bestArea = area;
    }
  }
  if (best >= 0) return place(best);
  return QRect(centredOrigin(screen, size), size);
}

double leftCentredOn(double fraction, double container, double control) { return fraction * container - 0.5 * control; }

}  // namespace quillbee
