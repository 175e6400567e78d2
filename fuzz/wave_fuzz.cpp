// Feeds the wave reader any bytes at all: it must never crash or read outside the image, and a
// wave it accepts must be one the player can play whole: a format it knows, a header that agrees
// with itself, whole frames that lie inside the image, and a length of at most ten seconds.
#include <QByteArrayView>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/sound/Wave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView image(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto wave = quillbee::readWave(image);
  const double seconds = quillbee::waveSeconds(image);
  if (!wave) {
    if (seconds != 0.0) std::abort();
    return 0;
  }
  if (wave->channels < 1 || wave->channels > 2 || wave->rate < quillbee::kLowestRate ||
      wave->rate > quillbee::kHighestRate || wave->frames < 1 || wave->dataOffset < 12 ||
      wave->dataOffset + wave->frames * wave->bytesPerFrame() > image.size())
    std::abort();
  if (!(seconds > 0) || seconds > quillbee::kLongestSound) std::abort();
  // Every sample converts, a piece at a time as the player takes them; the sanitizers see any
  // read outside the image.
  std::vector<std::int16_t> out(static_cast<std::size_t>(997 * wave->channels));
  for (qsizetype at = 0; at < wave->frames; at += 997)
    quillbee::toSigned16(image, *wave, at, std::min<qsizetype>(997, wave->frames - at), out.data());
  return 0;
}
