#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quillbee {

// Where a window goes to stand in the middle of a screen: half the room left over on each
// side. A window larger than the screen gets a negative left or top edge.
QPoint centredOrigin(const QRect& screen, const QSize& window);

// Where a window of `size` goes on `screen` so that it does not cover `caller`, the window it
// was opened from: beside it on the right, the left, below or above, on the first side with
// room for the whole window, else on the side with the most room as long as that holds
// `minimum` (the window shrinks to the room). Centred on the screen, at its full size, when no
// side has room.
QRect placedBeside(const QRect& screen, const QRect& caller, const QSize& size, const QSize& minimum);

// Where a control of width `control` stands when centred on `fraction` of a container
// `container` wide.
double leftCentredOn(double fraction, double container, double control);

}  // namespace quillbee
