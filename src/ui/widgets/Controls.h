#pragma once

#include <QString>

#include "core/drawing/Surface.h"

class QWidget;

namespace quillbee {

// Places a control by its layout values in twips, measured from its container's inside corner.
void placeTwips(QWidget* w, int left, int top, int width, int height);

// Background and text colours of a control; the background is painted by the control itself.
// An option button or check box shows its indicator with a white face and a black mark.
void setColours(QWidget* w, Rgb text, Rgb background);

// The platform's own colours for a control (its button face and text together, its scroll bar),
// none of them taken from the window or frame it stands on; they follow the desktop when it
// changes its colours.
void usePlatformColours(QWidget* w);

// A control's font from the layout: face, size in points, bold.
void setFontSpec(QWidget* w, const QString& face, double points, bool bold);

// Control names as the layout gives them, "optFactor(3)" for an element of an array.
QString indexedName(const char* name, int index);

}  // namespace quillbee
