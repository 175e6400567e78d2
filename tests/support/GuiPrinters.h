#pragma once

// How the window tests' failures show an image: its size and format, not its bytes.

#include <QImage>
#include <ostream>

inline void PrintTo(const QImage& image, std::ostream* os) {
  *os << "QImage " << image.width() << 'x' << image.height() << " format " << image.format();
}
