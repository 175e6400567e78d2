#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "core/options/Globals.h"
#include "core/sound/Pacing.h"
#include "core/sound/Sound.h"
#include "core/sound/Wave.h"
#include "core/sound/WaveImages.h"
#include "support/Processes.h"
#include "support/RecordingPacing.h"
#include "support/Scopes.h"
#include "support/TempFolder.h"
#include "ui/desktop/DesktopPacing.h"
#include "ui/desktop/WavePlayer.h"

using namespace quillbee;
using namespace std::chrono_literals;
using quillbee::test::silentWave;
using quillbee::test::TempFolder;
using Kind = RecordingPacing::Kind;
using Output = WavePlayer::Output;

namespace {

double secondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double threadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Seconds that a waited sound takes to play on the real player.
double playWaited(const QByteArray& sound) {
  const auto t0 = std::chrono::steady_clock::now();
  PlayWave(sound, 0);
  return secondsSince(t0);
}

// Waits, as the program's pacing does, until `player` says its sound has ended; gives the time.
double waitForEnd(const WavePlayer& player, std::chrono::steady_clock::time_point t0) {
  for (double left = player.secondsLeft(); left > 0; left = player.secondsLeft())
    std::this_thread::sleep_for(std::chrono::duration<double>(left));
  return secondsSince(t0);
}

// Until the player's thread has tried the device for the sound just started.
Output outputOf(const WavePlayer& player) {
  for (int i = 0; i < 2000 && player.status().output == Output::Nothing; ++i) std::this_thread::sleep_for(1ms);
  return player.status().output;
}

// A sound of `frames` frames whose 16-bit samples count up from `from` in steps of 256, so that
// every format holds them exactly; `samples` gets them as the device must receive them.
QByteArray countingSound(const test::Header& h, int frames, int from, std::vector<qint16>* samples) {
  std::vector<qint16> s16;
  for (int i = 0; i < frames * h.channels; ++i) s16.push_back(static_cast<qint16>((from + i * 256) % 65536 - 32768));
  if (samples) *samples = s16;
  return test::wave(h, test::encode(h, s16));
}

// ALSA's default device, for the scope's lifetime, is one that writes what it plays into a file
// (through ALSA's `file` plugin onto its `null` device), as the whole of an ALSA configuration
// of the test's own. `extra` is more configuration.
class ScopedAlsaDevice {
 public:
  explicit ScopedAlsaDevice(const QByteArray& extra = {}) {
    const char* previous = std::getenv("ALSA_CONFIG_PATH");
    if (previous) previous_ = previous;
    QByteArray rc = extra.isEmpty()
                        ? "pcm.!default { type file slave.pcm null file \"" + played().toUtf8() + "\" format raw }\n"
                        : extra;
    folder_.write(QStringLiteral("asoundrc"), rc);
    setenv("ALSA_CONFIG_PATH", ("/usr/share/alsa/alsa.conf:" + folder_.file(QStringLiteral("asoundrc"))).toLocal8Bit(),
           1);
  }
  ~ScopedAlsaDevice() {
    if (previous_.empty())
      unsetenv("ALSA_CONFIG_PATH");
    else
      setenv("ALSA_CONFIG_PATH", previous_.c_str(), 1);
  }
  QString played() const { return folder_.file(QStringLiteral("played.raw")); }
  // The samples played since the device was last opened.
  std::vector<qint16> samples() const {
    const QByteArray raw = folder_.read(QStringLiteral("played.raw"));
    std::vector<qint16> s(static_cast<std::size_t>(raw.size() / 2));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i);
    return s;
  }

 private:
  TempFolder folder_;
  std::string previous_;
};

bool endsWith(const std::vector<qint16>& all, const std::vector<qint16>& tail) {
  return all.size() >= tail.size() && std::equal(tail.begin(), tail.end(), all.end() - tail.size());
}

// Context switches of every thread of this process but the calling one.
long otherThreadsSwitches() {
  const QString self = QString::number(gettid());
  long total = 0;
  for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (task == self) continue;
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(task));
    if (!status.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.contains("ctxt_switches:")) total += line.split(':').value(1).trimmed().toLong();
  }
  return total;
}

// The program's routines with a recording pacing in place of the desktop's.
class PacedSoundTest : public ::testing::Test {
 protected:
  RecordingPacing paced;
  test::ScopedPacing installed{paced};
};

}  // namespace

TEST(SoundTest, LoadWaveReadsTheWholeFileOrGivesAnEmptySound) {
  TempFolder folder;
  // A named pipe or a huge file under a sound's name is no sound, and never holds the program up.
  ASSERT_EQ(mkfifo(folder.file(QStringLiteral("ding.wav")).toLocal8Bit().constData(), 0644), 0);
  {
    QFile huge(folder.file(QStringLiteral("uhoh.wav")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(17 << 20));
  }
  EXPECT_EQ(
      quillbee::test::runInChild(
          [] {
            return LoadWave(QStringLiteral("ding.wav")).isEmpty() && LoadWave(QStringLiteral("uhoh.wav")).isEmpty() ? 0
                                                                                                                    : 1;
          },
          10),
      0);
  QByteArray big = silentWave(0.25);  // well over one 1024-byte block
  big[100] = '\x7f';
  folder.write(QStringLiteral("tada.wav"), big);
  EXPECT_EQ(LoadWave(QStringLiteral("tada.wav")), big);
  EXPECT_TRUE(LoadWave(QStringLiteral("missing.wav")).isEmpty());
  folder.write(QStringLiteral("empty.wav"), QByteArray());
  EXPECT_TRUE(LoadWave(QStringLiteral("empty.wav")).isEmpty());
}

TEST_F(PacedSoundTest, PlayWaveAndWaitSecondsPassTimeOnlyThroughThePacing) {
  const QByteArray ding = silentWave(0.1), uhoh = silentWave(0.5);
  PlayWave(ding, 1);
  PlayWave(QByteArray(), 0);  // a missing sound: nothing at all, not even a stop
  PlayWave(uhoh, 0);
  WaitSeconds(1.25f);
  WaitSeconds(0.0f);

  const auto& steps = paced.steps();
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].kind, Kind::Sound);
  EXPECT_EQ(steps[0].sound, ding);
  EXPECT_FALSE(steps[0].waited);
  EXPECT_EQ(steps[1].sound, uhoh);
  EXPECT_TRUE(steps[1].waited);
  EXPECT_DOUBLE_EQ(steps[1].seconds, 0.5);
  EXPECT_EQ(steps[2].kind, Kind::Pause);
  EXPECT_DOUBLE_EQ(steps[2].seconds, 1.25);
  EXPECT_DOUBLE_EQ(steps[2].at, 0.5);  // the waited sound took its length, the other none
  EXPECT_DOUBLE_EQ(steps[3].seconds, 0.0);
  EXPECT_DOUBLE_EQ(paced.now(), 1.75);
}

// The real device path: ALSA's default device, here one that writes what it plays into a file.
TEST(SoundDeviceTest, EveryFormatThatPlaysReachesTheDeviceWholeAndAWaitedSoundTakesItsLength) {
  ScopedAlsaDevice device;
  WavePlayer player({"default", 200ms});
  struct Case {
    quint16 tag, bits, channels;
    quint32 rate;
    bool extensible;
    int frames;
  };
  const Case cases[] = {
      {1, 16, 1, 22050, false, 4410},  // the program's own: 0.2 s
      {1, 16, 1, 22050, false, 2205},  // the same again, on the device still open
      {1, 8, 1, 8000, false, 800},    {1, 16, 2, 44100, false, 4410}, {1, 24, 2, 48000, false, 4800},
      {1, 32, 1, 96000, false, 9600}, {3, 32, 2, 11025, false, 1102}, {3, 64, 1, 16000, false, 1600},
      {1, 24, 2, 32000, true, 3200},  {3, 32, 1, 22050, true, 2205},
  };
  int opens = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tag " << c.tag << ", " << c.bits << " bits, " << c.channels << " channels, "
                                    << c.rate << " Hz" << (c.extensible ? ", extensible" : ""));
    test::Header h;
    h.tag = h.subTag = c.tag;
    h.bits = c.bits;
    h.channels = c.channels;
    h.rate = c.rate;
    h.extensible = c.extensible;
    std::vector<qint16> expected;
    const QByteArray sound = countingSound(h, c.frames, opens * 4096, &expected);
    const double length = static_cast<double>(c.frames) / c.rate;
    const auto t0 = std::chrono::steady_clock::now();
    player.play(sound);
    EXPECT_LT(secondsSince(t0), 0.05);  // play() does not wait for the device
    const double took = waitForEnd(player, t0);
    EXPECT_GE(took, length);
    EXPECT_LT(took, length + 0.3);
    const WavePlayer::Status status = player.status();
    EXPECT_EQ(status.output, Output::Device);
    EXPECT_EQ(status.framesWritten, c.frames);
    EXPECT_TRUE(endsWith(device.samples(), expected));
    opens = status.opens;
  }
  // One open for the program's own format, one more for each format after it.
  EXPECT_EQ(opens, static_cast<int>(std::size(cases)) - 1);
}

TEST(SoundDeviceTest, TheNextSoundCutsTheOneThatPlaysAndANonWaveOnlyStopsIt) {
  ScopedAlsaDevice device;
  WavePlayer player({"default", 2000ms});
  test::Header h;
  std::vector<qint16> second;
  player.play(countingSound(h, 22050 * 2, 0, nullptr));  // "tada", 2 s, not waited for
  std::this_thread::sleep_for(100ms);
  EXPECT_GT(player.secondsLeft(), 1.5);
  const auto t0 = std::chrono::steady_clock::now();
  player.play(countingSound(h, 4410, 1000, &second));  // "uhoh", 0.2 s, waited for
  const double took = waitForEnd(player, t0);
  EXPECT_GE(took, 0.2);
  EXPECT_LT(took, 0.6);  // not the rest of the first sound
  EXPECT_EQ(player.status().framesWritten, 4410);
  EXPECT_TRUE(endsWith(device.samples(), second));

  player.play(countingSound(h, 22050 * 2, 0, nullptr));
  EXPECT_TRUE(player.isPlaying());
  player.play(QByteArray("not a wave file"));
  EXPECT_FALSE(player.isPlaying());
  player.play(test::wave(test::Header{.byteRate = 1}, QByteArray(4000, '\0')));
  EXPECT_FALSE(player.isPlaying());

  // A sound of twelve seconds plays ten on the device too.
  player.play(countingSound(h, 22050 * 12, 0, nullptr));
  EXPECT_EQ(outputOf(player), Output::Device);
  EXPECT_GT(player.secondsLeft(), 9.5);
  EXPECT_LE(player.secondsLeft(), 10.0);
  player.stop();
}

// After the last sound, on a device and without one: the device closes, no thread of the
// process wakes any more, nothing was printed, and no signal handler was put in.
TEST(SoundDeviceTest, AfterTheLastSoundNothingWakesNothingWasPrintedAndTheSignalsAreTheProgramsOwn) {
  TempFolder folder;
  const QString errors = folder.file(QStringLiteral("terminal"));
  struct Case {
    const char* what;
    QByteArray config;  // empty: the device that plays into a file
    Output output;
  };
  // With a missing card the library's own configuration would print its "ALSA lib" lines.
  const Case cases[] = {{"a device", {}, Output::Device},
                        {"no sound card", "defaults.pcm.card 9\ndefaults.ctl.card 9\n", Output::Clock}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedAlsaDevice device(c.config);
    const int result = test::runInChild(
        [&] {
          const int err = open(errors.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
          if (err < 0 || dup2(err, 2) < 0) return 10;
          struct sigaction before[3], after[3];
          const int endings[3] = {SIGINT, SIGTERM, SIGHUP};
          for (int i = 0; i < 3; ++i) sigaction(endings[i], nullptr, &before[i]);
          WavePlayer& player = *new WavePlayer({"default", 300ms});  // as the program's, never closed
          const auto t0 = std::chrono::steady_clock::now();
          player.play(silentWave(0.1));
          if (secondsSince(t0) > 0.05) return 11;
          if (outputOf(player) != c.output) return 12;
          waitForEnd(player, t0);
          std::this_thread::sleep_for(500ms);  // the device is let go meanwhile
          if (player.status().deviceOpen) return 13;
          const long switches = otherThreadsSwitches();
          std::this_thread::sleep_for(1500ms);
          if (otherThreadsSwitches() != switches) return 14;
          for (int i = 0; i < 3; ++i) {
            sigaction(endings[i], nullptr, &after[i]);
            if (after[i].sa_handler != before[i].sa_handler) return 15;
          }
          return 0;
        },
        20);
    EXPECT_EQ(result, 0) << "10: no terminal, 11: play() waited, 12: wrong output, 13: device still open, "
                            "14: a thread woke, 15: a signal handler changed";
    EXPECT_EQ(folder.read(QStringLiteral("terminal")).toStdString(), "");
  }
}

// The program's player on this machine's own default device, which the tests run without: the
// clock stands in, for at most ten seconds.
TEST(SoundTest, WithoutADeviceTheClockStandsInForASoundAndCutsItLikeOne) {
  ScopedAlsaDevice device("defaults.pcm.card 9\ndefaults.ctl.card 9\n");
  WavePlayer& player = WavePlayer::instance();
  // A sound in another format than the program's own.
  test::Header stereo{.channels = 2, .rate = 8000};
  player.play(test::wave(stereo, QByteArray(8000 * 4 / 2, '\0')));
  EXPECT_EQ(outputOf(player), Output::Clock);
  EXPECT_GT(player.secondsLeft(), 0.3);
  EXPECT_LE(player.secondsLeft(), 0.5 + 1e-6);
  PlayWave(silentWave(2.0), 1);  // "ding", not waited for
  EXPECT_TRUE(player.isPlaying());
  PlayWave(QByteArray(), 1);  // an empty sound stops nothing
  EXPECT_GT(player.secondsLeft(), 1.5);
  const double waited = playWaited(silentWave(0.2));  // "uhoh", waited for
  EXPECT_GE(waited, 0.2);
  EXPECT_LT(waited, 1.0);  // not 2.2: the first sound was stopped
  EXPECT_FALSE(player.isPlaying());

  // A sound of twelve seconds that no device plays stands for ten.
  test::Header slow{.rate = 8000, .bits = 8};
  player.play(test::wave(slow, QByteArray(12 * 8000, '\x80')));
  EXPECT_EQ(outputOf(player), Output::Clock);
  EXPECT_GT(player.secondsLeft(), 9.5);
  EXPECT_LE(player.secondsLeft(), 10.0);
  player.stop();
  EXPECT_FALSE(player.isPlaying());
}

TEST(SoundTest, AnImageThatIsNotAPlayableWaveFilePlaysNothing) {
  QByteArray truncated = silentWave(0.5).left(30);
  QByteArray wrongChunk = silentWave(0.5);
  wrongChunk.replace(8, 4, "AVI ");
  // The header of a crafted "uhoh.wav" claims a byte rate of 1: hours, for 4000 bytes.
  const QByteArray crafted = test::wave(test::Header{.byteRate = 1}, QByteArray(4000, '\0'));
  for (const QByteArray& bad :
       {QByteArray("not a wave file at all"), truncated, wrongChunk, QByteArray(5000, '\xff'), crafted}) {
    EXPECT_LT(playWaited(bad), 0.05);
    PlayWave(bad, 1);
    EXPECT_FALSE(WavePlayer::instance().isPlaying());
  }
}

TEST(SoundTest, TheProgramsOwnSoundsAreShort16BitWaveFiles) {
  TempFolder keep;  // restores gAppPath afterwards
  gAppPath = QStringLiteral(QUILLBEE_STAGE_DIR "/");
  struct Case {
    const char* file;
    double longest;
  };
  for (const Case& c : {Case{"tada.wav", 1.5}, Case{"uhoh.wav", 0.8}, Case{"ding.wav", 0.2}, Case{"single.wav", 0.2},
                        Case{"boing.wav", 0.6}}) {
    SCOPED_TRACE(c.file);
    const QByteArray sound = LoadWave(QString::fromLatin1(c.file));
    ASSERT_GE(sound.size(), 44);
    EXPECT_TRUE(sound.startsWith("RIFF"));
    EXPECT_EQ(sound.mid(8, 8), QByteArray("WAVEfmt "));
    EXPECT_EQ(qFromLittleEndian<quint16>(sound.constData() + 20), 1);   // PCM
    EXPECT_EQ(qFromLittleEndian<quint16>(sound.constData() + 34), 16);  // 16 bits a sample
    EXPECT_EQ(sound.mid(36, 4), QByteArray("data"));
    const double bytesPerSecond = qFromLittleEndian<quint32>(sound.constData() + 28);
    const double seconds = qFromLittleEndian<quint32>(sound.constData() + 40) / bytesPerSecond;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, c.longest);
    EXPECT_DOUBLE_EQ(waveSeconds(sound), seconds);
    // The player takes it.
    WavePlayer::instance().play(sound);
    EXPECT_NEAR(WavePlayer::instance().secondsLeft(), seconds, 0.05);
    WavePlayer::instance().stop();
  }
}

TEST(WaitSecondsTest, TheRealPauseReturnsAfterTheTimeAndSleepsMeanwhile) {
  const double cpu0 = threadCpuSeconds();
  const auto t0 = std::chrono::steady_clock::now();
  WaitSeconds(0.3f);
  const double wall = secondsSince(t0);
  const double cpu = threadCpuSeconds() - cpu0;
  EXPECT_GE(wall, 0.3);
  EXPECT_LT(wall, 0.8);
  EXPECT_LT(cpu, 0.05 * wall);

  for (float none : {0.0f, -1.0f, -1e9f}) {
    const auto t1 = std::chrono::steady_clock::now();
    WaitSeconds(none);
    EXPECT_LT(secondsSince(t1), 0.005) << none;
  }
}
