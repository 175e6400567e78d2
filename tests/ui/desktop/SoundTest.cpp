#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QtEndian>
#include <chrono>
#include <ctime>

#include "core/options/Globals.h"
#include "core/sound/Pacing.h"
#include "core/sound/Sound.h"
#include "core/sound/Wave.h"
#include "support/Processes.h"
#include "support/RecordingPacing.h"
#include "support/Scopes.h"
#include "support/TempFolder.h"
#include "ui/desktop/DesktopPacing.h"
#include "ui/desktop/WavePlayer.h"

using namespace quillbee;
using quillbee::test::silentWave;
using quillbee::test::TempFolder;
using Kind = RecordingPacing::Kind;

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

// The real player and the real clock, once each.
TEST(SoundTest, TheRealPlayerCutsOffTheSoundPlayingAndAWaitedSoundTakesItsLength) {
  // A sound in another format than the program's own is converted on the way.
  WavePlayer::instance().play(silentWave(0.5, 8000));
  EXPECT_GT(WavePlayer::instance().secondsLeft(), 0.3);  // the device plays on meanwhile
  EXPECT_LE(WavePlayer::instance().secondsLeft(), 0.5 + 1e-6);
  PlayWave(silentWave(2.0), 1);  // "ding", not waited for
  EXPECT_TRUE(WavePlayer::instance().isPlaying());
  PlayWave(QByteArray(), 1);  // an empty sound stops nothing
  EXPECT_GT(WavePlayer::instance().secondsLeft(), 1.5);
  const double waited = playWaited(silentWave(0.2));  // "uhoh", waited for
  EXPECT_GE(waited, 0.15);
  EXPECT_LT(waited, 1.0);  // not 2.2: the first sound was stopped
  EXPECT_FALSE(WavePlayer::instance().isPlaying());
}

TEST(SoundTest, AnImageThatIsNotAWaveFilePlaysNothing) {
  QByteArray truncated = silentWave(0.5).left(30);
  QByteArray wrongChunk = silentWave(0.5);
  wrongChunk.replace(8, 4, "AVI ");
  for (const QByteArray& bad :
       {QByteArray("not a wave file at all"), truncated, wrongChunk, QByteArray(5000, '\xff')}) {
    EXPECT_LT(playWaited(bad), 0.05);
    PlayWave(bad, 1);
    EXPECT_FALSE(WavePlayer::instance().isPlaying());
    EXPECT_EQ(waveSeconds(bad), 0.0);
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
