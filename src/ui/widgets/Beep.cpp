#include "ui/widgets/Beep.h"

#include <QApplication>

namespace quillbee {

namespace {
int beeps = 0;
}

void Beep() {
  ++beeps;
  QApplication::beep();
}

int beepCount() { return beeps; }

}  // namespace quillbee
