#pragma once

#include <QByteArray>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace quillbee {

// Plays RIFF WAVE images from memory on the sound card, one sound at a time, through ALSA's
// `default` device (so PulseAudio and PipeWire are reached through their ALSA plugins).
//
// play() returns at once: a thread of the player's own opens the device, writes the sound and
// drops it when the next one starts. The library is loaded and the thread started by the first
// sound, so the program starts without them. The device stays open while sounds follow one
// another and is closed by that thread a few seconds after the last one ends; from then on the
// thread sleeps until the next sound, and nothing streams. Where no device opens, a sound's
// length passes on the clock instead, so a sound played waiting takes its time on every machine.
// Either way a sound plays at most kLongestSound (core/sound/Wave.h). Nothing is ever printed, and no signal handler
// installed.
class WavePlayer {
 public:
  // How the sound now playing, or the last one, was played.
  enum class Output { Nothing, Device, Clock };
  // What the player did with the sounds so far, for the tests and the probes.
  struct Status {
    Output output = Output::Nothing;
    bool deviceOpen = false;
    int opens = 0;  // times the device was opened
    // From play() to the first samples handed to the device, for the last sound that reached it.
    double startLatency = 0;
    // Frames of the last sound written to the device.
    std::int64_t framesWritten = 0;
  };

  struct Options {
    std::string device = "default";  // the ALSA device's name
    // How long the device stays open after a sound ends, for the next one to start at once.
    std::chrono::milliseconds hold{5000};
  };

  // The program's player. It is never destroyed: at Exit the process ends with the device as it
  // is, without waiting for a close.
  static WavePlayer& instance();

  explicit WavePlayer(Options options);
  // Ends the player's thread and closes the device (players other than the program's).
  ~WavePlayer();
  WavePlayer(const WavePlayer&) = delete;
  WavePlayer& operator=(const WavePlayer&) = delete;

  // Stops whatever is playing, then starts `image` and returns at once, while it plays
  // (secondsLeft() says for how long). An image that is not a playable wave plays nothing.
  void play(const QByteArray& image);
  // Stops whatever is playing.
  void stop();

  // Seconds of sound still to play; 0 once it has ended. When its time is up but the device has
  // not played its last samples yet, a few milliseconds more: ask again then.
  double secondsLeft() const;
  bool isPlaying() const { return secondsLeft() > 0; }

  Status status() const;

 private:
  struct Shared;
  void wake();
  std::shared_ptr<Shared> shared_;
};

}  // namespace quillbee
