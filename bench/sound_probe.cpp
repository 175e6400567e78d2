// The sound path's figures, for the program's player (libasound written from a thread of its own)
// and, beside it, the same player built on SDL2 with everything that makes SDL2 costly tamed:
// no signal handlers, the device opened on the player's thread when a sound starts and closed
// there soon after the last one ends, no close at Exit, no wait on the calling thread.
//
//   sound_probe                 every design on every device path this machine has, as a table
//   sound_probe DESIGN          one run in this process (alsa or sdl), on the device the
//                               environment gives; prints "name value" lines, then ends
//
// A run plays a short sound as the program does (the first, then twenty more while the device is
// open, then one after a silence long enough for the device to close), then sleeps and counts
// its threads' wake-ups from 6 s after the last sound, then ends. The device paths: none (no
// sound card: the clock stands in), a working device that plays into a file (ALSA's file plugin
// through an ALSA configuration of the probe's own; SDL's disk driver), and a private PulseAudio
// server with a null sink where `pulseaudio` is installed (both designs reach it: ALSA through
// its pulse plugin, SDL through its own PulseAudio driver).
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/sound/Wave.h"
#include "ui/desktop/LibrarySymbols.h"
#include "ui/desktop/WavePlayer.h"

namespace {

using quillbee::findSymbol;

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }
double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }
void sleepFor(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

// A tone like the program's "ding": 16-bit mono at 22050 Hz.
QByteArray tone(double length) {
  const int rate = 22050;
  const auto frames = static_cast<quint32>(length * rate);
  QByteArray w(44 + static_cast<qsizetype>(frames) * 2, '\0');
  char* p = w.data();
  std::memcpy(p, "RIFF", 4);
  qToLittleEndian<quint32>(36 + frames * 2, p + 4);
  std::memcpy(p + 8, "WAVEfmt ", 8);
  qToLittleEndian<quint32>(16, p + 16);
  qToLittleEndian<quint16>(1, p + 20);
  qToLittleEndian<quint16>(1, p + 22);
  qToLittleEndian<quint32>(rate, p + 24);
  qToLittleEndian<quint32>(rate * 2, p + 28);
  qToLittleEndian<quint16>(2, p + 32);
  qToLittleEndian<quint16>(16, p + 34);
  std::memcpy(p + 36, "data", 4);
  qToLittleEndian<quint32>(frames * 2, p + 40);
  for (quint32 i = 0; i < frames; ++i)
    qToLittleEndian<qint16>(static_cast<qint16>(8000 * std::sin(i * 2 * M_PI * 880 / rate)), p + 44 + 2 * i);
  return w;
}

// ---- The SDL2 design ---------------------------------------------------------------------------

struct Sdl {
  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
  decltype(&SDL_QueueAudio) QueueAudio = nullptr;
  decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio = nullptr;
  decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize = nullptr;
  decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
  decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&SDL_FreeWAV) FreeWAV = nullptr;
};

const Sdl* loadSdl() {
  void* l = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!l) return nullptr;
  static Sdl s;
  const bool all = findSymbol(l, "SDL_SetHint", s.SetHint) && findSymbol(l, "SDL_InitSubSystem", s.InitSubSystem) &&
                   findSymbol(l, "SDL_OpenAudioDevice", s.OpenAudioDevice) &&
                   findSymbol(l, "SDL_CloseAudioDevice", s.CloseAudioDevice) &&
                   findSymbol(l, "SDL_PauseAudioDevice", s.PauseAudioDevice) &&
                   findSymbol(l, "SDL_QueueAudio", s.QueueAudio) &&
                   findSymbol(l, "SDL_ClearQueuedAudio", s.ClearQueuedAudio) &&
                   findSymbol(l, "SDL_GetQueuedAudioSize", s.GetQueuedAudioSize) &&
                   findSymbol(l, "SDL_RWFromConstMem", s.RWFromConstMem) &&
                   findSymbol(l, "SDL_LoadWAV_RW", s.LoadWAV_RW) && findSymbol(l, "SDL_FreeWAV", s.FreeWAV);
  return all ? &s : nullptr;
}

// SDL2 tamed: the same shape as the program's player (a thread of its own that is woken by an
// eventfd, the clock where no device opens), with SDL2's reader, converter and device.
class SdlPlayer {
 public:
  static constexpr double kHold = 5.0;

  void play(const QByteArray& image) {
    const auto wave = quillbee::readWave(image);
    {
      const std::lock_guard g(lock_);
      pending_ = image;
      hasPending_ = true;
      at_ = Clock::now();
      until_ =
          at_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wave ? wave->seconds() : 0));
    }
    if (fd_ < 0) {
      fd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
      sigset_t all, old;
      sigfillset(&all);
      pthread_sigmask(SIG_SETMASK, &all, &old);
      std::thread([this] { run(); }).detach();
      pthread_sigmask(SIG_SETMASK, &old, nullptr);
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(fd_, &one, 8);
  }
  double startLatency() const {
    const std::lock_guard g(lock_);
    return latency_;
  }
  bool deviceOpen() const {
    const std::lock_guard g(lock_);
    return device_ != 0;
  }

 private:
  void run() {
    for (;;) {
      QByteArray image;
      Clock::time_point at;
      {
        const std::lock_guard g(lock_);
        if (hasPending_) {
          image = pending_;
          at = at_;
          hasPending_ = false;
        }
      }
      if (!image.isEmpty()) {
        start(image, at);
        continue;
      }
      pollfd p{fd_, POLLIN, 0};
      const int ready = poll(&p, 1, device_ ? static_cast<int>(kHold * 1000) : -1);
      std::uint64_t c;
      if (ready > 0) [[maybe_unused]]
        ssize_t n = read(fd_, &c, 8);
      if (ready == 0 && device_) {
        sdl_->CloseAudioDevice(device_);  // here, not on the caller's thread
        const std::lock_guard g(lock_);
        device_ = 0;
      }
    }
  }

  void start(const QByteArray& image, Clock::time_point at) {
    if (!tried_) {
      tried_ = true;
      sdl_ = loadSdl();
      if (sdl_) {
        sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        inited_ = sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0;
      }
    }
    if (!inited_) return;  // the clock
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!sdl_->LoadWAV_RW(sdl_->RWFromConstMem(image.constData(), static_cast<int>(image.size())), 1, &spec, &buffer,
                          &length))
      return;
    if (device_ && (spec.freq != spec_.freq || spec.format != spec_.format || spec.channels != spec_.channels)) {
      sdl_->CloseAudioDevice(device_);
      device_ = 0;
    }
    if (!device_) {
      spec.samples = 512;
      SDL_AudioSpec have{};
      const SDL_AudioDeviceID d = sdl_->OpenAudioDevice(nullptr, 0, &spec, &have, 0);
      const std::lock_guard g(lock_);
      device_ = d;
      spec_ = spec;
    }
    if (!device_) {
      sdl_->FreeWAV(buffer);
      return;
    }
    sdl_->ClearQueuedAudio(device_);
    sdl_->QueueAudio(device_, buffer, length);
    sdl_->PauseAudioDevice(device_, 0);
    sdl_->FreeWAV(buffer);
    // The moment SDL's own thread takes the first samples from the queue.
    const auto t0 = Clock::now();
    while (sdl_->GetQueuedAudioSize(device_) >= length && since(t0) < 0.5) sleepFor(0.0001);
    const std::lock_guard g(lock_);
    latency_ = since(at);
  }

  mutable std::mutex lock_;
  QByteArray pending_;
  bool hasPending_ = false;
  Clock::time_point at_{}, until_{};
  double latency_ = 0;
  int fd_ = -1;
  const Sdl* sdl_ = nullptr;
  bool tried_ = false, inited_ = false;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
};

// ---- One run -----------------------------------------------------------------------------------

struct Usage {
  long rssKb = 0, anonKb = 0;
  int libraries = 0;
};

long statusKb(const std::string& status, const char* field) {
  const auto at = status.find(field);
  return at == std::string::npos ? -1 : std::atol(status.c_str() + at + std::strlen(field));
}

std::string readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

Usage usage() {
  Usage u;
  const std::string status = readAll(QStringLiteral("/proc/self/status"));
  u.rssKb = statusKb(status, "VmRSS:");
  u.anonKb = statusKb(status, "RssAnon:");
  std::set<std::string> libs;
  for (const QByteArray& line : QByteArray::fromStdString(readAll(QStringLiteral("/proc/self/maps"))).split('\n')) {
    const qsizetype slash = line.indexOf('/');
    if (slash >= 0 && line.contains(".so")) libs.insert(line.mid(slash).toStdString());
  }
  u.libraries = static_cast<int>(libs.size());
  return u;
}

// Context switches of every thread of this process but the calling one.
long otherThreadsSwitches() {
  const QString self = QString::number(gettid());
  long total = 0;
  for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (task == self) continue;
    const std::string s = readAll(QStringLiteral("/proc/self/task/") + task + QStringLiteral("/status"));
    total += statusKb(s, "voluntary_ctxt_switches:") + statusKb(s, "nonvoluntary_ctxt_switches:");
  }
  return total;
}

int threads() {
  return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

int runOne(const std::string& design) {
  const QByteArray ding = tone(0.12);
  quillbee::WavePlayer* alsa = nullptr;
  SdlPlayer* sdl = nullptr;
  if (design == "alsa")
    alsa = &quillbee::WavePlayer::instance();
  else
    sdl = new SdlPlayer;  // never destroyed, as the program's player
  auto play = [&](const QByteArray& s) {
    const auto t0 = Clock::now();
    if (alsa)
      alsa->play(s);
    else
      sdl->play(s);
    return since(t0);
  };
  auto latency = [&] { return alsa ? alsa->status().startLatency : sdl->startLatency(); };
  auto open = [&] { return alsa ? alsa->status().deviceOpen : sdl->deviceOpen(); };

  const Usage before = usage();
  const double first = play(ding);
  sleepFor(0.5);
  const Usage afterFirst = usage();
  std::printf("first_play_ms %.3f\n", first * 1e3);
  std::printf("first_latency_ms %.2f\n", latency() * 1e3);
  std::printf("libraries_added %d\n", afterFirst.libraries - before.libraries);
  std::printf("rss_added_kb %ld\n", afterFirst.rssKb - before.rssKb);
  std::printf("anon_added_kb %ld\n", afterFirst.anonKb - before.anonKb);

  std::vector<double> calls, latencies;
  for (int i = 0; i < 20; ++i) {
    calls.push_back(play(ding));
    sleepFor(0.3);
    latencies.push_back(latency());
  }
  std::printf("later_play_ms %.3f\n", median(calls) * 1e3);
  std::printf("later_play_max_ms %.3f\n", *std::max_element(calls.begin(), calls.end()) * 1e3);
  std::printf("open_latency_ms %.2f\n", median(latencies) * 1e3);
  std::printf("open_latency_max_ms %.2f\n", *std::max_element(latencies.begin(), latencies.end()) * 1e3);
  // Held open for the next sound: does anything stream meanwhile?
  const long held0 = otherThreadsSwitches();
  sleepFor(4.0);
  std::printf("wakeups_held_open_4s %ld\n", otherThreadsSwitches() - held0);
  sleepFor(3.0);
  std::printf("device_open_after_7s %d\n", open() ? 1 : 0);
  play(ding);
  sleepFor(0.3);
  std::printf("reopen_latency_ms %.2f\n", latency() * 1e3);

  // From 6 s after the last sound (0.12 s long) ends, for ten seconds.
  sleepFor(6.0 - 0.3 + 0.12);
  const long quiet0 = otherThreadsSwitches();
  sleepFor(10.0);
  std::printf("wakeups_6s_to_16s %ld\n", otherThreadsSwitches() - quiet0);
  std::printf("threads_at_end %d\n", threads());
  std::printf("exit_at %.6f\n", seconds(Clock::now()));
  std::fflush(stdout);
  return 0;  // the static objects go as in the program, after its Exit
}

// ---- The table ---------------------------------------------------------------------------------

struct Path {
  const char* name;
  std::vector<std::pair<std::string, std::string>> env;  // value "" unsets
};

std::map<std::string, std::string> runChild(const char* self, const std::string& design, const Path& path,
                                            const QString& errors) {
  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    const int err = ::open(errors.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(err, 2);
    close(out[0]);
    for (const auto& [k, v] : path.env) {
      if (v.empty())
        unsetenv(k.c_str());
      else
        setenv(k.c_str(), v.c_str(), 1);
    }
    execl(self, self, design.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  const double gone = seconds(Clock::now());
  std::map<std::string, std::string> values;
  for (const QByteArray& line : QByteArray::fromStdString(text).split('\n')) {
    const QList<QByteArray> kv = line.split(' ');
    if (kv.size() == 2) values[kv[0].toStdString()] = kv[1].toStdString();
  }
  if (values.count("exit_at")) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", (gone - std::atof(values["exit_at"].c_str())) * 1e3);
    values["exit_ms"] = b;
  }
  values["terminal_lines"] = std::to_string(QByteArray::fromStdString(readAll(errors)).count('\n'));
  return values;
}

int compare(const char* self) {
  QTemporaryDir dir;
  const std::string d = dir.path().toStdString();
  // No sound card, and no sound server to find.
  const std::vector<std::pair<std::string, std::string>> none = {{"SDL_AUDIODRIVER", ""},
                                                                 {"ALSA_CONFIG_PATH", ""},
                                                                 {"PULSE_SERVER", "unix:" + d + "/no-server"},
                                                                 {"XDG_RUNTIME_DIR", d}};
  std::vector<Path> paths{{"none", none}};
  {
    QFile rc(dir.filePath(QStringLiteral("asoundrc")));
    if (rc.open(QIODevice::WriteOnly))
      rc.write(QByteArray("pcm.!default { type file slave.pcm null file \"") + dir.filePath("alsa.raw").toUtf8() +
               "\" format raw }\n");
  }
  Path file{"file", none};
  file.env.push_back({"ALSA_CONFIG_PATH", "/usr/share/alsa/alsa.conf:" + d + "/asoundrc"});
  file.env.push_back({"SDL_DISKAUDIOFILE", d + "/sdl.raw"});
  file.env.push_back({"SDL_AUDIODRIVER", "disk"});  // read by the sdl design only
  paths.push_back(file);

  pid_t server = -1;
  if (std::system("command -v pulseaudio >/dev/null 2>&1") == 0) {
    const std::string run = d + "/run";
    QDir().mkpath(QString::fromStdString(run));
    server = fork();
    if (server == 0) {
      setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
      setenv("HOME", d.c_str(), 1);
      const int null = ::open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "-L",
             "module-null-sink sink_name=null", "-L", "module-native-protocol-unix", "-L", "module-always-sink",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 50 && !QFile::exists(QString::fromStdString(run + "/pulse/native")); ++i) sleepFor(0.1);
    paths.push_back({"pulse",
                     {{"SDL_AUDIODRIVER", "pulseaudio"},
                      {"ALSA_CONFIG_PATH", ""},
                      {"PULSE_SERVER", "unix:" + run + "/pulse/native"},
                      {"XDG_RUNTIME_DIR", run}}});
  }

  const char* rows[] = {"first_play_ms",        "later_play_ms",       "later_play_max_ms", "first_latency_ms",
                        "open_latency_ms",      "open_latency_max_ms", "reopen_latency_ms", "wakeups_held_open_4s",
                        "device_open_after_7s", "wakeups_6s_to_16s",   "exit_ms",           "libraries_added",
                        "rss_added_kb",         "anon_added_kb",       "threads_at_end",    "terminal_lines"};
  const int passes = std::getenv("SOUND_PASSES") ? std::atoi(std::getenv("SOUND_PASSES")) : 3;
  // Every figure is the median of the passes; the designs take turns, so that what else the
  // machine does falls on both alike.
  std::vector<std::pair<std::string, std::map<std::string, std::vector<double>>>> runs;
  for (const Path& p : paths)
    for (const char* design : {"alsa", "sdl"}) runs.push_back({std::string(design) + "/" + p.name, {}});
  for (int pass = 0; pass < passes; ++pass) {
    std::size_t column = 0;
    for (const Path& p : paths)
      for (const char* design : {"alsa", "sdl"}) {
        std::fprintf(stderr, "pass %d: %s on %s\n", pass + 1, design, p.name);
        for (const auto& [k, v] : runChild(self, design, p, dir.filePath(QStringLiteral("errors"))))
          runs[column].second[k].push_back(std::atof(v.c_str()));
        ++column;
      }
  }
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> columns;
  for (auto& [name, figures] : runs) {
    std::map<std::string, std::string> m;
    for (auto& [k, v] : figures) {
      char b[32];
      std::snprintf(b, sizeof b, "%.4g", median(v));
      m[k] = b;
    }
    columns.push_back({name, m});
  }
  if (server > 0) {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }
  std::printf("median of %d runs each\n%-22s", passes, "figure");
  for (const auto& c : columns) std::printf(" %12s", c.first.c_str());
  std::printf("\n");
  for (const char* r : rows) {
    std::printf("%-22s", r);
    for (auto& c : columns) std::printf(" %12s", c.second.count(r) ? c.second[r].c_str() : "-");
    std::printf("\n");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) return runOne(argv[1]);
  return compare(argv[0]);
}
