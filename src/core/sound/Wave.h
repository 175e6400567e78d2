#pragma once

#include <QByteArray>
#include <optional>

namespace quillbee {

// What the header of a RIFF WAVE image says: its sample format and where its samples lie.
struct WaveInfo {
  int formatTag = 0;  // 1 is plain PCM
  int channels = 0;
  int rate = 0;  // frames a second
  int bits = 0;  // a sample
  int byteRate = 0;
  qsizetype dataOffset = 0;
  qsizetype dataSize = 0;  // what the file really holds of the data chunk
  bool pcm16() const { return formatTag == 1 && bits == 16 && channels > 0 && rate > 0; }
};

// The header of a wave image, or nothing when it is not one (or has no samples' chunk).
std::optional<WaveInfo> readWaveInfo(const QByteArray& image);

// The length in seconds of a RIFF WAVE image (its data chunk over its byte rate), or 0 when it
// is not one.
double waveSeconds(const QByteArray& image);

}  // namespace quillbee
