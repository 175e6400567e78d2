#include "core/base/Units.h"

#include <cmath>

#include "core/base/Format.h"

namespace quillbee {

namespace {
double screenDpi = 96.0;
}

void setLogicalDpi(double dpi) { screenDpi = dpi > 0 ? dpi : 96.0; }
double logicalDpi() { return screenDpi; }

int twipsToPixels(double twips, double dpi) { return static_cast<int>(roundHalfEven(twips * dpi / kTwipsPerInch)); }

int tw(double twips) { return twipsToPixels(twips, screenDpi); }

double pixelsToTwips(double pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }

}  // namespace quillbee
