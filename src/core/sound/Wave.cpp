#include "core/sound/Wave.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace quillbee {

namespace {

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;
// The extensible header names its format by a GUID whose last 14 bytes are always these.
constexpr char kGuidTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

std::optional<SampleType> sampleType(quint16 tag, quint16 bits) {
  if (tag == kFormatPcm) {
    switch (bits) {
      case 8:
        return SampleType::Unsigned8;
      case 16:
        return SampleType::Signed16;
      case 24:
        return SampleType::Signed24;
      case 32:
        return SampleType::Signed32;
      default:
        return std::nullopt;
    }
  }
  if (tag == kFormatFloat) {
    if (bits == 32) return SampleType::Float32;
    if (bits == 64) return SampleType::Float64;
  }
  return std::nullopt;
}

// The sample format a "fmt " chunk of `size` bytes at `f` gives, with its channels and rate;
// nothing when the player does not play it or the header disagrees with itself.
std::optional<Wave> readFormat(const char* f, quint32 size) {
  quint16 tag = qFromLittleEndian<quint16>(f);
  const quint16 channels = qFromLittleEndian<quint16>(f + 2);
  const quint32 rate = qFromLittleEndian<quint32>(f + 4);
  const quint32 byteRate = qFromLittleEndian<quint32>(f + 8);
  const quint16 blockAlign = qFromLittleEndian<quint16>(f + 12);
  const quint16 bits = qFromLittleEndian<quint16>(f + 14);
  if (tag == kFormatExtensible) {
    // cbSize (22), valid bits, channel mask, then the format's GUID.
    if (size < 40 || qFromLittleEndian<quint16>(f + 16) < 22) return std::nullopt;
    if (std::memcmp(f + 26, kGuidTail, 14) != 0) return std::nullopt;
    tag = qFromLittleEndian<quint16>(f + 24);
    if (tag != kFormatPcm && tag != kFormatFloat) return std::nullopt;
  }
  const auto type = sampleType(tag, bits);
  if (!type || channels < 1 || channels > 2 || rate < static_cast<quint32>(kLowestRate) ||
      rate > static_cast<quint32>(kHighestRate))
    return std::nullopt;
  Wave wave;
  wave.type = *type;
  wave.channels = channels;
  wave.rate = static_cast<int>(rate);
  if (blockAlign != wave.bytesPerFrame() || byteRate != rate * blockAlign) return std::nullopt;
  return wave;
}

// A sample in [-32768, 32767] from a real one in [-1, 1], clipped; NaN is silence.
std::int16_t fromReal(double v) {
  if (!(v == v)) return 0;
  return static_cast<std::int16_t>(std::lround(std::clamp(v * 32768.0, -32768.0, 32767.0)));
}

}  // namespace

int Wave::bytesPerSample() const {
  switch (type) {
    case SampleType::Unsigned8:
      return 1;
    case SampleType::Signed16:
      return 2;
    case SampleType::Signed24:
      return 3;
    case SampleType::Signed32:
    case SampleType::Float32:
      return 4;
    case SampleType::Float64:
      return 8;
  }
  return 2;
}

std::optional<Wave> readWave(QByteArrayView image) {
  if (image.size() < 12 || std::memcmp(image.data(), "RIFF", 4) != 0 || std::memcmp(image.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  std::optional<Wave> format;
  qint64 at = 12;
  while (at + 8 <= image.size()) {
    const char* chunk = image.data() + at;
    const quint32 size = qFromLittleEndian<quint32>(chunk + 4);
    const qint64 body = at + 8;
    const qint64 held = std::min<qint64>(size, image.size() - body);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (format || size < 16 || held < size) return std::nullopt;
      format = readFormat(image.data() + body, size);
      if (!format) return std::nullopt;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!format) return std::nullopt;
      format->dataOffset = static_cast<qsizetype>(body);
      const qint64 whole = held / format->bytesPerFrame();
      format->frames = static_cast<qsizetype>(std::min<qint64>(whole, qint64{kLongestSound} * format->rate));
      if (format->frames < 1) return std::nullopt;
      return format;
    }
    at = body + static_cast<qint64>(size) + (size & 1u);
  }
  return std::nullopt;
}

double waveSeconds(QByteArrayView image) {
  const auto wave = readWave(image);
  return wave ? wave->seconds() : 0.0;
}

void toSigned16(QByteArrayView image, const Wave& wave, qsizetype firstFrame, qsizetype frames, std::int16_t* out) {
  const qsizetype count = frames * wave.channels;
  const int step = wave.bytesPerSample();
  const char* in = image.data() + wave.dataOffset + firstFrame * wave.bytesPerFrame();
  for (qsizetype i = 0; i < count; ++i, in += step) {
    switch (wave.type) {
      case SampleType::Unsigned8:
        out[i] = static_cast<std::int16_t>((static_cast<unsigned char>(*in) - 128) * 256);
        break;
      case SampleType::Signed16:
        out[i] = qFromLittleEndian<qint16>(in);
        break;
      case SampleType::Signed24:
        // The top two of the three bytes.
        out[i] = static_cast<std::int16_t>(
            static_cast<quint16>(static_cast<unsigned char>(in[1]) | (static_cast<unsigned char>(in[2]) << 8)));
        break;
      case SampleType::Signed32:
        out[i] = static_cast<std::int16_t>(qFromLittleEndian<qint32>(in) >> 16);
        break;
      case SampleType::Float32:
        out[i] = fromReal(qFromLittleEndian<float>(in));
        break;
      case SampleType::Float64:
        out[i] = fromReal(qFromLittleEndian<double>(in));
        break;
    }
  }
}

}  // namespace quillbee
