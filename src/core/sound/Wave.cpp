#include "core/sound/Wave.h"

#include <QtEndian>
#include <algorithm>

namespace quillbee {

std::optional<WaveInfo> readWaveInfo(const QByteArray& image) {
  if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE") return std::nullopt;
  WaveInfo info;
  bool format = false;
  qsizetype at = 12;
  while (at + 8 <= image.size()) {
    const char* chunk = image.constData() + at;
    const quint32 size = qFromLittleEndian<quint32>(chunk + 4);
    const qsizetype body = at + 8;
    if (qstrncmp(chunk, "fmt ", 4) == 0 && size >= 16 && body + 16 <= image.size()) {
      const char* f = image.constData() + body;
      info.formatTag = qFromLittleEndian<quint16>(f);
      info.channels = qFromLittleEndian<quint16>(f + 2);
      info.rate = static_cast<int>(qFromLittleEndian<quint32>(f + 4));
      info.byteRate = static_cast<int>(qFromLittleEndian<quint32>(f + 8));
      info.bits = qFromLittleEndian<quint16>(f + 14);
      format = true;
    } else if (qstrncmp(chunk, "data", 4) == 0) {
      if (!format || info.byteRate <= 0) return std::nullopt;
      info.dataOffset = body;
      info.dataSize = std::min<qsizetype>(size, image.size() - body);
      return info;
    }
    at = body + static_cast<qsizetype>(size) + (size & 1u);
  }
  return std::nullopt;
}

double waveSeconds(const QByteArray& image) {
  const auto info = readWaveInfo(image);
  return info ? static_cast<double>(info->dataSize) / info->byteRate : 0.0;
}

}  // namespace quillbee
