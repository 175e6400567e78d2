#pragma once

#include <QRect>
#include <QString>
#include <Qt>

#include "core/drawing/Surface.h"

class QWidget;

namespace quillbee {

class Label;

// Places a control by its position and size in twips, measured from its container's inside
// corner: the left one, or the right one in a container laid out from right to left, where every
// control stands mirrored (a left edge of 120 is then a right edge 120 from the container's).
// The container has its size already.
void placeTwips(QWidget* w, int left, int top, int width, int height);

// The same in pixels: `place` measured from the container's left, mirrored as placeTwips mirrors.
void placePixels(QWidget* w, const QRect& place);

// Where a control stands, measured as placeTwips and placePixels measure it: from the left of its
// container, or from its right in a container laid out from right to left.
QRect placeOf(const QWidget* w);

// Background and text colours of a control; the background is painted by the control itself.
// An option button or check box shows its indicator with a white face and a black mark.
void setColours(QWidget* w, Rgb text, Rgb background);

// The platform's own colours for a control (its button face and text together, its scroll bar),
// none of them taken from the window or frame it stands on; they follow the desktop when it
// changes its colours.
void usePlatformColours(QWidget* w);

// A control's font: face, size in points, bold.
void setFontSpec(QWidget* w, const QString& face, double points, bool bold);

// A label of the windows, placed in twips (placeTwips), its caption in `text` on `back` in the
// font given, set at the top and across as `across` says (left, centred or right; mirrored, right
// or left, in a container laid out from right to left), with a single black line around it when
// `border` is set.
Label* label(QWidget* parent, const QString& name, int left, int top, int width, int height, const QString& caption,
             Rgb text, Rgb back, const QString& face, double points, bool bold, Qt::Alignment across,
             bool border = false);

// A control's name, "optFactor(3)" for an element of an array of controls.
QString indexedName(const char* name, int index);

}  // namespace quillbee
