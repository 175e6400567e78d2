#include "ui/desktop/WavePlayer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <vector>

#include "core/sound/Wave.h"

namespace quillbee {

// The few functions of the sound library the player uses, looked up in it when it is loaded.
struct SdlAudio {
  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
  decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver = nullptr;
  decltype(&SDL_QueueAudio) QueueAudio = nullptr;
  decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio = nullptr;
  decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize = nullptr;
  decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
  decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&SDL_FreeWAV) FreeWAV = nullptr;
  decltype(&SDL_NewAudioStream) NewAudioStream = nullptr;
  decltype(&SDL_AudioStreamPut) AudioStreamPut = nullptr;
  decltype(&SDL_AudioStreamFlush) AudioStreamFlush = nullptr;
  decltype(&SDL_AudioStreamAvailable) AudioStreamAvailable = nullptr;
  decltype(&SDL_AudioStreamGet) AudioStreamGet = nullptr;
  decltype(&SDL_FreeAudioStream) FreeAudioStream = nullptr;
};

namespace {

// The program's own sounds: 16-bit mono at 22050 Hz.
constexpr int kRate = 22050;
constexpr int kChannels = 1;

template <typename Fn>
bool find(void* library, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(dlsym(library, name));
  return fn != nullptr;
}

// The sound library, loaded once; nothing where it is not installed.
const SdlAudio* loadSdl() {
  static const SdlAudio* loaded = []() -> const SdlAudio* {
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static SdlAudio s;
    const bool all =
        find(library, "SDL_InitSubSystem", s.InitSubSystem) && find(library, "SDL_QuitSubSystem", s.QuitSubSystem) &&
        find(library, "SDL_SetHint", s.SetHint) && find(library, "SDL_OpenAudioDevice", s.OpenAudioDevice) &&
        find(library, "SDL_CloseAudioDevice", s.CloseAudioDevice) &&
        find(library, "SDL_PauseAudioDevice", s.PauseAudioDevice) &&
        find(library, "SDL_GetCurrentAudioDriver", s.GetCurrentAudioDriver) &&
        find(library, "SDL_QueueAudio", s.QueueAudio) && find(library, "SDL_ClearQueuedAudio", s.ClearQueuedAudio) &&
        find(library, "SDL_GetQueuedAudioSize", s.GetQueuedAudioSize) &&
        find(library, "SDL_RWFromConstMem", s.RWFromConstMem) && find(library, "SDL_LoadWAV_RW", s.LoadWAV_RW) &&
        find(library, "SDL_FreeWAV", s.FreeWAV) && find(library, "SDL_NewAudioStream", s.NewAudioStream) &&
        find(library, "SDL_AudioStreamPut", s.AudioStreamPut) &&
        find(library, "SDL_AudioStreamFlush", s.AudioStreamFlush) &&
        find(library, "SDL_AudioStreamAvailable", s.AudioStreamAvailable) &&
        find(library, "SDL_AudioStreamGet", s.AudioStreamGet) &&
        find(library, "SDL_FreeAudioStream", s.FreeAudioStream);
    return all ? &s : nullptr;
  }();
  return loaded;
}

}  // namespace

WavePlayer& WavePlayer::instance() {
  static WavePlayer player;
  return player;
}

WavePlayer::~WavePlayer() {
  if (sdl_ && device_) sdl_->CloseAudioDevice(device_);
  if (sdl_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

bool WavePlayer::open() {
  if (triedOpen_) return device_ != 0;
  triedOpen_ = true;
  sdl_ = loadSdl();
  if (!sdl_) return false;

  // The device takes the program's own format exactly; the library converts it for the card.
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16LSB;
  want.channels = kChannels;
  want.samples = 1024;
  SDL_AudioSpec have{};
  auto tryOpen = [&]() -> SDL_AudioDeviceID { return sdl_->OpenAudioDevice(nullptr, 0, &want, &have, 0); };

  if (sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = tryOpen();
  if (!device_) {
    // No sound card: a silent device that consumes samples in real time keeps the pacing.
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    sdl_->SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = tryOpen();
  }
  if (!device_) return false;
  format_ = have.format;
  freq_ = have.freq;
  channels_ = have.channels;
  bytesPerSample_ = SDL_AUDIO_BITSIZE(have.format) / 8;
  sdl_->PauseAudioDevice(device_, 0);
  return true;
}

QString WavePlayer::driverName() const {
  const char* name = sdl_ && device_ ? sdl_->GetCurrentAudioDriver() : nullptr;
  return name ? QString::fromLatin1(name) : QString();
}

void WavePlayer::stop() {
  silentUntil_ = {};
  if (device_) sdl_->ClearQueuedAudio(device_);
}

double WavePlayer::secondsLeft() const {
  if (!device_ || freq_ == 0) {
    const double left = std::chrono::duration<double>(silentUntil_ - std::chrono::steady_clock::now()).count();
    return left > 0 ? left : 0.0;
  }
  const double bytesPerSecond = static_cast<double>(freq_) * channels_ * bytesPerSample_;
  return sdl_->GetQueuedAudioSize(device_) / bytesPerSecond;
}

bool WavePlayer::isPlaying() const { return secondsLeft() > 0; }

void WavePlayer::play(const QByteArray& image) {
  const bool opened = open();
  stop();
  const auto info = readWaveInfo(image);
  if (!info || info->dataSize <= 0) return;  // not a wave image: silence
  if (!opened) {
    // No way to make a sound: the sound's length passes all the same.
    silentUntil_ = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(static_cast<double>(info->dataSize) / info->byteRate));
    return;
  }
  if (info->pcm16() && info->rate == freq_ && info->channels == channels_ && format_ == AUDIO_S16LSB) {
    // Already what the device takes: the samples go to it as they lie in the file.
    const qsizetype frameBytes = 2 * static_cast<qsizetype>(channels_);
    const qsizetype bytes = info->dataSize - info->dataSize % frameBytes;
    if (bytes > 0) sdl_->QueueAudio(device_, image.constData() + info->dataOffset, static_cast<Uint32>(bytes));
    return;
  }
  queueConverted(image);
}

void WavePlayer::queueConverted(const QByteArray& image) {
  SDL_RWops* rw = sdl_->RWFromConstMem(image.constData(), static_cast<int>(image.size()));
  if (!rw) return;
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!sdl_->LoadWAV_RW(rw, 1, &format, &buffer, &length)) return;  // a format the library cannot read

  SDL_AudioStream* stream =
      sdl_->NewAudioStream(format.format, format.channels, format.freq, format_, static_cast<Uint8>(channels_), freq_);
  if (stream) {
    if (sdl_->AudioStreamPut(stream, buffer, static_cast<int>(length)) == 0 && sdl_->AudioStreamFlush(stream) == 0) {
      const int available = sdl_->AudioStreamAvailable(stream);
      if (available > 0) {
        std::vector<Uint8> converted(static_cast<std::size_t>(available));
        const int got = sdl_->AudioStreamGet(stream, converted.data(), available);
        if (got > 0) sdl_->QueueAudio(device_, converted.data(), static_cast<Uint32>(got));
      }
    }
    sdl_->FreeAudioStream(stream);
  }
  sdl_->FreeWAV(buffer);
}

}  // namespace quillbee
