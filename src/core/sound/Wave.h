#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <optional>

namespace quillbee {

// How one sample of a wave image is stored.
enum class SampleType {
  Unsigned8,  // 8-bit PCM, 128 is silence
  Signed16,
  Signed24,  // three bytes
  Signed32,
  Float32,
  Float64,
};

// A RIFF WAVE image the player can play: its sample format and where its whole frames lie.
struct Wave {
  SampleType type = SampleType::Signed16;
  int channels = 0;  // 1 or 2
  int rate = 0;      // frames a second
  qsizetype dataOffset = 0;
  // The whole frames that play, at least one: those the file really holds, but no more than
  // kLongestSound's worth.
  qsizetype frames = 0;

  int bytesPerSample() const;
  int bytesPerFrame() const { return bytesPerSample() * channels; }
  double seconds() const { return static_cast<double>(frames) / rate; }
};

// The rates a wave image may have; a header claiming another is taken as no sound.
inline constexpr int kLowestRate = 8000;
inline constexpr int kHighestRate = 192000;

// No sound plays longer than this, on a device or, where none plays, on the clock that stands in
// for it: a longer file plays its first seconds, so that a sound played waiting always ends.
inline constexpr int kLongestSound = 10;

// The wave image's format, or nothing when it is not one the player plays. A playable image is
// a RIFF WAVE with a "fmt " chunk before its "data" chunk: PCM of 8, 16, 24 or 32 bits or IEEE
// float of 32 or 64 bits (plain or in the extensible header), one or two channels, a rate from
// kLowestRate to kHighestRate, and a header that agrees with itself: its block size is
// channels x sample size and its byte rate is rate x block size. A data chunk that claims more
// than the file holds counts the whole frames that are there; one with no whole frame is no
// sound. Of a file longer than kLongestSound, only that much plays.
std::optional<Wave> readWave(QByteArrayView image);

// How long a wave image plays, in seconds: its length, at most kLongestSound; 0 when it is not a
// playable wave.
double waveSeconds(QByteArrayView image);

// Writes `frames` frames of `wave` from `firstFrame` on into `out` as 16-bit signed samples
// (channels interleaved as in the file); `out` holds frames x channels samples. The frames must
// lie within the wave.
void toSigned16(QByteArrayView image, const Wave& wave, qsizetype firstFrame, qsizetype frames, std::int16_t* out);

}  // namespace quillbee
