#include "ui/desktop/WavePlayer.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/sound/Wave.h"
#include "ui/desktop/LibrarySymbols.h"

namespace quillbee {

namespace {

using Clock = std::chrono::steady_clock;

// The device's buffer: long enough that the thread wakes only a few times during a sound, short
// enough that a sound cut off stops at once (the buffer is dropped then, not played out).
constexpr unsigned kLatencyMicroseconds = 80000;
// Frames converted and written at a time.
constexpr qsizetype kChunkFrames = 2048;
// A sound on a device ends at the latest this long after its own length, whatever the device
// says: a device that takes long to open or to play out never holds a waited sound up for good.
constexpr double kLongestDeviceDelay = 1.0;

double secondsBetween(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

Clock::time_point after(Clock::time_point t, double seconds) {
  return t + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// The library's messages go nowhere: a machine without a sound card is normal.
void quiet(const char*, int, const char*, int, const char*, ...) {}

// The few functions of libasound the player uses, looked up when the first sound plays.
struct Alsa {
  decltype(&snd_lib_error_set_handler) lib_error_set_handler = nullptr;
  decltype(&snd_pcm_open) open = nullptr;
  decltype(&snd_pcm_close) close = nullptr;
  decltype(&snd_pcm_set_params) set_params = nullptr;
  decltype(&snd_pcm_prepare) prepare = nullptr;
  decltype(&snd_pcm_start) start = nullptr;
  decltype(&snd_pcm_drop) drop = nullptr;
  decltype(&snd_pcm_writei) writei = nullptr;
  decltype(&snd_pcm_avail_update) avail_update = nullptr;
  decltype(&snd_pcm_delay) delay = nullptr;
  decltype(&snd_pcm_state) state = nullptr;
  decltype(&snd_pcm_recover) recover = nullptr;
  decltype(&snd_pcm_poll_descriptors_count) poll_descriptors_count = nullptr;
  decltype(&snd_pcm_poll_descriptors) poll_descriptors = nullptr;
  decltype(&snd_pcm_poll_descriptors_revents) poll_descriptors_revents = nullptr;
};

// libasound, loaded once; nothing where it is not installed.
const Alsa* loadAlsa() {
  static const Alsa* loaded = []() -> const Alsa* {
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static Alsa a;
    const bool all =
        findSymbol(library, "snd_lib_error_set_handler", a.lib_error_set_handler) &&
        findSymbol(library, "snd_pcm_open", a.open) && findSymbol(library, "snd_pcm_close", a.close) &&
        findSymbol(library, "snd_pcm_set_params", a.set_params) && findSymbol(library, "snd_pcm_prepare", a.prepare) &&
        findSymbol(library, "snd_pcm_start", a.start) && findSymbol(library, "snd_pcm_drop", a.drop) &&
        findSymbol(library, "snd_pcm_writei", a.writei) &&
        findSymbol(library, "snd_pcm_avail_update", a.avail_update) && findSymbol(library, "snd_pcm_delay", a.delay) &&
        findSymbol(library, "snd_pcm_state", a.state) && findSymbol(library, "snd_pcm_recover", a.recover) &&
        findSymbol(library, "snd_pcm_poll_descriptors_count", a.poll_descriptors_count) &&
        findSymbol(library, "snd_pcm_poll_descriptors", a.poll_descriptors) &&
        findSymbol(library, "snd_pcm_poll_descriptors_revents", a.poll_descriptors_revents);
    if (!all) return nullptr;
    a.lib_error_set_handler(quiet);
    return &a;
  }();
  return loaded;
}

}  // namespace

// What the user-interface thread and the player's thread share (under `lock`), and what the
// player's thread keeps for itself.
struct WavePlayer::Shared {
  explicit Shared(Options o) : options(std::move(o)) {}

  struct Request {
    QByteArray image;
    std::optional<Wave> wave;  // nothing: only stop
    Clock::time_point at;
    std::uint64_t id = 0;
  };

  const Options options;
  int wakeFd = -1;

  mutable std::mutex lock;
  std::optional<Request> pending;
  bool quit = false;
  std::uint64_t current = 0;  // the sound now playing
  bool playing = false;
  Output output = Output::Nothing;
  Clock::time_point until{};     // when the sound now playing should end
  Clock::time_point deadline{};  // when it ends whatever the device says
  Status status;

  // The player's thread only.
  const Alsa* alsa = nullptr;
  snd_pcm_t* pcm = nullptr;
  int pcmChannels = 0;
  int pcmRate = 0;
  std::vector<std::int16_t> buffer;

  void run();
  bool wakeRequested();
  std::optional<Request> take();
  void perform(const Request& r);
  bool openFor(const Wave& wave);
  void closeDevice();
  enum class Outcome { Played, Interrupted, Failed };
  Outcome write(const Request& r);
  Outcome drain(const Request& r);
  void ended(const Request& r, Output how);
  void onClock(const Request& r);
};

WavePlayer& WavePlayer::instance() {
  static WavePlayer* player = new WavePlayer(Options{});
  return *player;
}

WavePlayer::WavePlayer(Options options) : shared_(std::make_shared<Shared>(std::move(options))) {}

WavePlayer::~WavePlayer() {
  {
    const std::lock_guard guard(shared_->lock);
    shared_->quit = true;
  }
  if (shared_->wakeFd < 0) return;
  wake();
}

void WavePlayer::wake() {
  Shared& s = *shared_;
  if (s.wakeFd < 0) {
    // The first sound: the player's thread starts, with every signal blocked so that the
    // program's own handling of signals sees them all.
    s.wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (s.wakeFd < 0) return;
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    std::thread([shared = shared_] { shared->run(); }).detach();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  }
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(s.wakeFd, &one, sizeof one);
}

void WavePlayer::play(const QByteArray& image) {
  Shared& s = *shared_;
  std::optional<Wave> wave = readWave(image);
  const Clock::time_point now = Clock::now();
  {
    const std::lock_guard guard(s.lock);
    if (!wave && !s.playing && s.wakeFd < 0) return;  // nothing to stop, nothing to play
    const std::uint64_t id = s.current + 1;
    s.current = id;
    s.playing = wave.has_value();
    s.output = Output::Nothing;  // until the player's thread has tried the device
    if (wave) {
      s.until = after(now, wave->seconds());
      s.deadline = after(s.until, kLongestDeviceDelay);
    }
    s.pending = Shared::Request{image, std::move(wave), now, id};
  }
  wake();
}

void WavePlayer::stop() { play(QByteArray()); }

double WavePlayer::secondsLeft() const {
  const Shared& s = *shared_;
  const std::lock_guard guard(s.lock);
  if (!s.playing) return 0.0;
  const Clock::time_point now = Clock::now();
  if (now >= s.deadline) return 0.0;
  const double left = secondsBetween(now, std::min(s.until, s.deadline));
  if (left > 0) return left;
  // On the clock the sound ends with its time; a device says when it has played the last
  // samples, which may take a moment more.
  return s.output == Output::Clock ? 0.0 : 0.002;
}

WavePlayer::Status WavePlayer::status() const {
  const std::lock_guard guard(shared_->lock);
  Status st = shared_->status;
  st.output = shared_->output;
  return st;
}

void WavePlayer::Shared::run() {
  for (;;) {
    std::optional<Request> r = take();
    if (r) {
      perform(*r);
      continue;
    }
    {
      const std::lock_guard guard(lock);
      if (quit) break;
    }
    // Nothing to play: sleep until the next sound, closing the device if nothing comes soon.
    pollfd fd{wakeFd, POLLIN, 0};
    const int ready = poll(&fd, 1, pcm ? static_cast<int>(options.hold.count()) : -1);
    if (ready == 0) closeDevice();
    if (ready > 0) wakeRequested();
  }
  closeDevice();
  close(wakeFd);
}

// Whether a new request (or the end) has come, consuming the wake-up.
bool WavePlayer::Shared::wakeRequested() {
  std::uint64_t count = 0;
  [[maybe_unused]] const ssize_t n = read(wakeFd, &count, sizeof count);
  const std::lock_guard guard(lock);
  return pending.has_value() || quit;
}

std::optional<WavePlayer::Shared::Request> WavePlayer::Shared::take() {
  const std::lock_guard guard(lock);
  if (quit) return std::nullopt;
  std::optional<Request> r = std::move(pending);
  pending.reset();
  return r;
}

void WavePlayer::Shared::perform(const Request& r) {
  if (!r.wave) {
    if (pcm) alsa->drop(pcm);
    return;
  }
  if (!openFor(*r.wave)) {
    onClock(r);
    return;
  }
  Outcome outcome = write(r);
  if (outcome == Outcome::Played) outcome = drain(r);
  if (pcm) alsa->drop(pcm);  // nothing streams between sounds
  if (outcome == Outcome::Played) ended(r, Output::Device);
  if (outcome == Outcome::Failed) {
    closeDevice();
    onClock(r);
  }
}

void WavePlayer::Shared::onClock(const Request& r) {
  const std::lock_guard guard(lock);
  if (r.id != current) return;
  output = Output::Clock;
  until = after(r.at, r.wave->seconds());
}

void WavePlayer::Shared::ended(const Request& r, Output how) {
  const std::lock_guard guard(lock);
  if (r.id != current) return;
  output = how;
  playing = false;
}

bool WavePlayer::Shared::openFor(const Wave& wave) {
  if (pcm && pcmChannels == wave.channels && pcmRate == wave.rate) return true;
  closeDevice();
  if (!alsa) alsa = loadAlsa();
  if (!alsa) return false;
  if (alsa->open(&pcm, options.device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    pcm = nullptr;
    return false;
  }
  if (alsa->set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(wave.channels),
                       static_cast<unsigned>(wave.rate), 1, kLatencyMicroseconds) < 0) {
    closeDevice();
    return false;
  }
  pcmChannels = wave.channels;
  pcmRate = wave.rate;
  const std::lock_guard guard(lock);
  ++status.opens;
  status.deviceOpen = true;
  return true;
}

void WavePlayer::Shared::closeDevice() {
  if (!pcm) return;
  alsa->close(pcm);
  pcm = nullptr;
  pcmChannels = pcmRate = 0;
  const std::lock_guard guard(lock);
  status.deviceOpen = false;
}

WavePlayer::Shared::Outcome WavePlayer::Shared::write(const Request& r) {
  const Wave& wave = *r.wave;
  if (alsa->state(pcm) != SND_PCM_STATE_PREPARED && alsa->prepare(pcm) < 0) return Outcome::Failed;
  buffer.resize(static_cast<std::size_t>(kChunkFrames * wave.channels));
  const int count = std::max(alsa->poll_descriptors_count(pcm), 0);
  std::vector<pollfd> fds(static_cast<std::size_t>(count) + 1);
  fds[0] = pollfd{wakeFd, POLLIN, 0};
  alsa->poll_descriptors(pcm, fds.data() + 1, static_cast<unsigned>(count));

  qsizetype done = 0;
  bool first = true;
  while (done < wave.frames) {
    snd_pcm_sframes_t room = alsa->avail_update(pcm);
    if (room < 0) {
      if (alsa->recover(pcm, static_cast<int>(room), 1) < 0) return Outcome::Failed;
      continue;
    }
    if (room == 0) {
      // A device that takes nothing for a second has stopped playing.
      if (poll(fds.data(), fds.size(), 1000) <= 0) return Outcome::Failed;
      if ((fds[0].revents & POLLIN) && wakeRequested()) return Outcome::Interrupted;
      continue;
    }
    const qsizetype frames = std::min<qsizetype>({room, wave.frames - done, kChunkFrames});
    toSigned16(r.image, wave, done, frames, buffer.data());
    const snd_pcm_sframes_t written = alsa->writei(pcm, buffer.data(), static_cast<snd_pcm_uframes_t>(frames));
    if (written == -EAGAIN) continue;
    if (written < 0) {
      if (alsa->recover(pcm, static_cast<int>(written), 1) < 0) return Outcome::Failed;
      continue;
    }
    done += written;
    if (alsa->state(pcm) == SND_PCM_STATE_PREPARED && alsa->start(pcm) < 0) return Outcome::Failed;
    const Clock::time_point now = Clock::now();
    snd_pcm_sframes_t queued = 0;
    if (alsa->delay(pcm, &queued) < 0) queued = 0;
    const std::lock_guard guard(lock);
    if (r.id != current) return Outcome::Interrupted;
    if (first) status.startLatency = secondsBetween(r.at, now);
    first = false;
    status.framesWritten = done;
    // The sound ends when the device has played what it holds and what is still to come, and
    // never before its own length.
    until = std::max(after(r.at, wave.seconds()),
                     after(now, static_cast<double>(queued + (wave.frames - done)) / wave.rate));
    output = Output::Device;
  }
  return Outcome::Played;
}

// Waits until the device has played its last samples, or the next sound comes.
WavePlayer::Shared::Outcome WavePlayer::Shared::drain(const Request& r) {
  pollfd fd{wakeFd, POLLIN, 0};
  for (;;) {
    Clock::time_point end;
    {
      const std::lock_guard guard(lock);
      end = until;
    }
    const Clock::time_point now = Clock::now();
    snd_pcm_sframes_t queued = 0;
    if (alsa->delay(pcm, &queued) < 0 || alsa->state(pcm) != SND_PCM_STATE_RUNNING) queued = 0;
    double left = std::max(secondsBetween(now, end), static_cast<double>(queued) / r.wave->rate);
    if (left <= 0) return Outcome::Played;
    const int ms = static_cast<int>(std::ceil(left * 1000));
    if (poll(&fd, 1, ms) > 0 && wakeRequested()) return Outcome::Interrupted;
    const std::lock_guard guard(lock);
    if (r.id == current) until = std::max(until, after(now, left));
  }
}

}  // namespace quillbee
