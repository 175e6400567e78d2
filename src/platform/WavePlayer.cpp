#include "platform/WavePlayer.h"

#include <SDL.h>

#include <vector>

namespace quillbee {

WavePlayer& WavePlayer::instance() {
  static WavePlayer player;
  return player;
}

WavePlayer::~WavePlayer() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (triedOpen_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool WavePlayer::open() {
  if (triedOpen_) return device_ != 0;
  triedOpen_ = true;

  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  SDL_AudioSpec have{};

  auto tryOpen = [&]() -> SDL_AudioDeviceID { return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0); };

  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = tryOpen();
  if (!device_) {
    // No sound card: a silent device that consumes samples in real time keeps the pacing.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = tryOpen();
  }
  if (!device_) return false;
  // Every sound is converted to exactly what the device takes.
  format_ = have.format;
  freq_ = have.freq;
  channels_ = have.channels;
  bytesPerSample_ = SDL_AUDIO_BITSIZE(have.format) / 8;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

QString WavePlayer::driverName() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? QString::fromLatin1(name) : QString();
}

void WavePlayer::stop() {
  if (device_) SDL_ClearQueuedAudio(device_);
}

double WavePlayer::secondsLeft() const {
  if (!device_ || freq_ == 0) return 0.0;
  const double bytesPerSecond = static_cast<double>(freq_) * channels_ * bytesPerSample_;
  return SDL_GetQueuedAudioSize(device_) / bytesPerSecond;
}

bool WavePlayer::isPlaying() const { return device_ && SDL_GetQueuedAudioSize(device_) > 0; }

void WavePlayer::play(const QByteArray& image) {
  if (!open()) return;
  stop();

  SDL_RWops* rw = SDL_RWFromConstMem(image.constData(), static_cast<int>(image.size()));
  if (!rw) return;
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length)) return;  // not a wave image: silence

  SDL_AudioStream* stream =
      SDL_NewAudioStream(format.format, format.channels, format.freq, format_, static_cast<Uint8>(channels_), freq_);
  if (stream) {
    if (SDL_AudioStreamPut(stream, buffer, static_cast<int>(length)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
      const int available = SDL_AudioStreamAvailable(stream);
      if (available > 0) {
        std::vector<Uint8> converted(static_cast<std::size_t>(available));
        const int got = SDL_AudioStreamGet(stream, converted.data(), available);
        if (got > 0) SDL_QueueAudio(device_, converted.data(), static_cast<Uint32>(got));
      }
    }
    SDL_FreeAudioStream(stream);
  }
  SDL_FreeWAV(buffer);
}

}  // namespace quillbee
