#include "app/Centring.h"

#include "platform/Format.h"

namespace quillbee {

QPoint centredOrigin(const QRect& screen, const QSize& window) {
  const double left = (screen.width() - window.width()) * 0.5;
  const double top = (screen.height() - window.height()) * 0.5;
  return {screen.x() + static_cast<int>(roundHalfEven(left)), screen.y() + static_cast<int>(roundHalfEven(top))};
}

}  // namespace quillbee
