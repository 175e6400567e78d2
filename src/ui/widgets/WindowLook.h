#pragma once

#include <QIcon>
#include <Qt>

#include "core/drawing/Surface.h"

class QWidget;

// The colours, pictures and window style shared by the program's windows.
namespace quillbee::look {

inline constexpr Rgb kPaleYellow = rgbHex(0xFFFF80);
inline constexpr Rgb kLightYellow = rgbHex(0xFFFFC0);
inline constexpr Rgb kYellow = rgbHex(0xFFFF00);
inline constexpr Rgb kRed = rgbHex(0xFF0000);
inline constexpr Rgb kLightRed = rgbHex(0xFF8080);
inline constexpr Rgb kBlue = rgbHex(0x0000FF);
inline constexpr Rgb kWhite = rgbHex(0xFFFFFF);
inline constexpr Rgb kBlack = rgbHex(0x000000);
inline constexpr Rgb kDarkGrey = rgbHex(0x404040);

// A fixed border with a caption: no maximise, no minimise, not resizable.
Qt::WindowFlags fixedWindowFlags(bool closeButton = true);
// The same for a dialog, which the desktop keeps over the window it stands over (its transient
// parent).
Qt::WindowFlags fixedDialogFlags(bool closeButton = true);

// The pictures, each made once: every copy of one is the same picture (the same cacheKey()).
// Each is a set of bitmaps rendered from its drawing when the program is built, at the sizes it
// is shown at, at one and at two device pixels per pixel (BitmapIconEngine).
QIcon programIcon();
QIcon goPicture();
QIcon stopPicture();
QIcon printerPicture();
QIcon rewardPicture(int index);  // 0 first place .. 3 honorable mention
QIcon aboutPicture();

// Lowers every label and image of every container beneath the container's other controls,
// keeping their order among themselves.
void putLabelsAndImagesUnderneath(QWidget* window);

}  // namespace quillbee::look
