#include "core/sound/Pacing.h"

#include <QtGlobal>

namespace quillbee {

namespace {
Pacing* installed = nullptr;
}  // namespace

Pacing& pacing() {
  if (!installed) qFatal("No pacing installed: the program's start-up installs the desktop's");
  return *installed;
}

Pacing* setPacing(Pacing* pacing) {
  Pacing* previous = installed;
  installed = pacing;
  return previous;
}

}  // namespace quillbee
