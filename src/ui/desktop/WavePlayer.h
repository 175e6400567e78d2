#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdint>

namespace quillbee {

struct SdlAudio;

// Plays RIFF WAVE images from memory on the sound device, one sound at a time.
// The sound library is loaded, and the device opened, when the first sound plays, so the
// program starts without them. The device takes the program's own sample format (16-bit mono
// at 22050 Hz), so those sounds go to it as they are; others are converted first. Where no sound
// device can be opened the player falls back to a silent device that still plays in real time
// (and, without the sound library, to a clock), so a sound played waiting (DesktopPacing) takes
// its length on every machine.
class WavePlayer {
 public:
  static WavePlayer& instance();

  // Stops whatever is playing.
  void stop();
  // Stops whatever is playing, then starts `image` and returns while it plays (secondsLeft()
  // says for how long). An image that is not a valid wave file plays nothing.
  void play(const QByteArray& image);

  bool isPlaying() const;
  // Seconds of sound still to be played.
  double secondsLeft() const;
  bool deviceOpen() const { return device_ != 0; }
  QString driverName() const;

  WavePlayer(const WavePlayer&) = delete;
  WavePlayer& operator=(const WavePlayer&) = delete;

 private:
  WavePlayer() = default;
  ~WavePlayer();
  bool open();
  void queueConverted(const QByteArray& image);

  const SdlAudio* sdl_ = nullptr;
  std::uint32_t device_ = 0;
  bool triedOpen_ = false;
  std::uint16_t format_ = 0;
  int freq_ = 0;
  int channels_ = 0;
  int bytesPerSample_ = 0;
  // Without any device: when the sound now "playing" ends.
  std::chrono::steady_clock::time_point silentUntil_{};
};

}  // namespace quillbee
