#pragma once

namespace quillbee {

inline constexpr double kTwipsPerInch = 1440.0;

// The screen's logical resolution, set once at start-up (96 unless the desktop says otherwise).
void setLogicalDpi(double dpi);
double logicalDpi();

// Twips to whole pixels at a resolution: 15 twips a pixel at 96 dpi.
int twipsToPixels(double twips, double dpi);
int tw(double twips);  // at the screen's logical resolution
double pixelsToTwips(double pixels, double dpi);

}  // namespace quillbee
