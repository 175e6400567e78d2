// Feeds the settings reader any bytes at all: it must never crash, every value it gives must lie
// in its range (the windows select their controls by them), and what it gives must come back
// the same through the file the program writes.
#include <QByteArrayView>
#include <cstdint>
#include <cstdlib>

#include "core/options/Settings.h"

namespace {

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool inRange(const quillbee::Settings& s) {
  bool ok = within(s.mode, 0, 1) && within(s.studyType, 1, 4) && within(s.studyFactor, 0, 9) &&
            within(s.practiceFactor, -1, 9) && within(s.timerMode, 0, 2) && within(s.timeLimit, 1, 60) &&
            within(s.delay, 0, 5000);
  for (std::size_t i = 1; i <= 4; ++i) ok = ok && within(s.practiceTypes[i], 0, 1);
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const quillbee::Settings s = quillbee::parseSettings(text);
  if (!inRange(s)) std::abort();
  if (quillbee::parseSettings(quillbee::serializeSettings(s)) != s) std::abort();
  return 0;
}
