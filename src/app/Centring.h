#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quillbee {

// Where a window goes to stand in the middle of a screen: half the room left over on each
// side. A window larger than the screen gets a negative left or top edge.
QPoint centredOrigin(const QRect& screen, const QSize& window);

}  // namespace quillbee
