#include <gtest/gtest.h>

#include <QtEndian>
#include <cmath>
#include <vector>

#include "core/sound/Pacing.h"
#include "core/sound/Sound.h"
#include "core/sound/Wave.h"
#include "core/sound/WaveImages.h"
#include "support/RecordingPacing.h"
#include "support/TempFolder.h"

using namespace quillbee;
using quillbee::test::silentWave;

namespace {

using namespace quillbee::test;

const std::vector<qint16> kSamples = {0, 256, -256, 32512, -32768, 12800, -1280, 512};

}  // namespace

TEST(WaveTest, EveryFormatThatPlaysIsReadAndGivesTheSame16BitSamples) {
  struct Case {
    quint16 tag, bits, channels;
    quint32 rate;
    bool extensible;
    SampleType type;
  };
  const Case cases[] = {
      {1, 8, 1, 8000, false, SampleType::Unsigned8},  {1, 16, 1, 22050, false, SampleType::Signed16},
      {1, 16, 2, 44100, false, SampleType::Signed16}, {1, 24, 2, 48000, false, SampleType::Signed24},
      {1, 32, 1, 96000, false, SampleType::Signed32}, {3, 32, 2, 11025, false, SampleType::Float32},
      {3, 64, 1, 22050, false, SampleType::Float64},  {1, 24, 2, 192000, true, SampleType::Signed24},
      {3, 32, 1, 8000, true, SampleType::Float32},    {1, 8, 2, 192000, false, SampleType::Unsigned8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tag " << c.tag << ", " << c.bits << " bits, " << c.channels << " channels, "
                                    << c.rate << " Hz" << (c.extensible ? ", extensible" : ""));
    Header h;
    h.tag = c.tag;
    h.subTag = c.tag;
    h.bits = c.bits;
    h.channels = c.channels;
    h.rate = c.rate;
    h.extensible = c.extensible;
    const QByteArray image = wave(h, encode(h, kSamples));
    const auto w = readWave(image);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->type, c.type);
    EXPECT_EQ(w->channels, c.channels);
    EXPECT_EQ(w->rate, static_cast<int>(c.rate));
    EXPECT_EQ(w->frames, static_cast<qsizetype>(kSamples.size() / c.channels));
    EXPECT_DOUBLE_EQ(waveSeconds(image), static_cast<double>(kSamples.size() / c.channels) / c.rate);
    std::vector<std::int16_t> out(kSamples.size());
    toSigned16(image, *w, 0, w->frames, out.data());
    EXPECT_EQ(out, std::vector<std::int16_t>(kSamples.begin(), kSamples.end()));
    // From a frame on, as the player takes them a piece at a time.
    std::vector<std::int16_t> tail(static_cast<std::size_t>(c.channels));
    toSigned16(image, *w, w->frames - 1, 1, tail.data());
    EXPECT_EQ(tail.back(), kSamples.back());
  }
}

TEST(WaveTest, FloatSamplesBeyondFullScaleAreClippedAndNotANumberIsSilence) {
  Header h;
  h.tag = 3;
  h.bits = 32;
  QByteArray samples;
  for (float v : {2.0f, -3.5f, NAN, 0.5f}) {
    char c[4];
    qToLittleEndian(v, c);
    samples.append(c, 4);
  }
  const QByteArray image = wave(h, samples);
  const auto w = readWave(image);
  ASSERT_TRUE(w);
  std::int16_t out[4];
  toSigned16(image, *w, 0, 4, out);
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[1], -32768);
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(out[3], 16384);
}

TEST(WaveTest, AHeaderThatDisagreesWithItselfOrAFormatThatDoesNotPlayIsNoSound) {
  const QByteArray samples(4000, '\x10');
  auto with = [&](auto change) {
    Header h;
    change(h);
    return wave(h, samples);
  };
  struct Case {
    const char* what;
    QByteArray image;
  };
  const Case cases[] = {
      // A byte rate of 1 would make 4000 bytes last more than an hour.
      {"byte rate 1", with([](Header& h) { h.byteRate = 1; })},
      {"byte rate twice the rate x block", with([](Header& h) { h.byteRate = 88200; })},
      {"byte rate 0", with([](Header& h) { h.byteRate = 0; })},
      {"block size not channels x sample", with([](Header& h) { h.blockAlign = 4; })},
      {"no channels", with([](Header& h) { h.channels = 0; })},
      {"three channels", with([](Header& h) { h.channels = 3; })},
      {"rate 0", with([](Header& h) { h.rate = 0; })},
      // 1 Hz would make 4000 bytes last more than half an hour.
      {"rate 1", with([](Header& h) { h.rate = 1; })},
      {"rate 7,999", with([](Header& h) { h.rate = 7999; })},
      {"rate 192,001", with([](Header& h) { h.rate = 192001; })},
      {"12-bit samples", with([](Header& h) { h.bits = 12; })},
      {"0-bit samples", with([](Header& h) { h.bits = 0; })},
      {"16-bit float", with([](Header& h) { h.tag = 3; })},
      {"ADPCM", with([](Header& h) { h.tag = 2; })},
      {"A-law", with([](Header& h) {
         h.tag = 6;
         h.bits = 8;
       })},
      {"extensible of another format", with([](Header& h) {
         h.extensible = true;
         h.subTag = 2;
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(readWave(c.image));
    EXPECT_EQ(waveSeconds(c.image), 0.0);
  }
  // The extensible header's GUID must be the one for PCM or float.
  QByteArray guid = with([](Header& h) { h.extensible = true; });
  guid[12 + 8 + 26 + 5] = '\x11';
  EXPECT_FALSE(readWave(guid));
}

TEST(WaveTest, TheChunksAreWalkedAsTheFileLaysThemOut) {
  EXPECT_DOUBLE_EQ(waveSeconds(silentWave(0.5, 22050)), 0.5);
  // Another chunk, of odd size and so padded, may stand between the format and the data.
  QByteArray listed = silentWave(0.25, 8000);
  listed.insert(36, QByteArray("LIST\x03\0\0\0abc\0", 12));
  EXPECT_DOUBLE_EQ(waveSeconds(listed), 0.25);
  // A data chunk that claims more than the file holds counts the whole frames that are there.
  EXPECT_DOUBLE_EQ(waveSeconds(silentWave(1.0, 8000).left(44 + 8000)), 0.5);
  Header stereo;
  stereo.channels = 2;
  const auto w = readWave(wave(stereo, QByteArray(4 * 10 + 3, '\0')));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->frames, 10);

  struct Case {
    const char* what;
    QByteArray image;
  };
  QByteArray noRiff = silentWave(0.1);
  noRiff.replace(0, 4, "RIFX");
  QByteArray noWave = silentWave(0.1);
  noWave.replace(8, 4, "AVI ");
  QByteArray dataFirst("RIFF\0\0\0\0WAVEdata\4\0\0\0abcd", 24);
  dataFirst += fmtChunk(Header{});
  QByteArray twoFormats = silentWave(0.1);
  twoFormats.insert(12, fmtChunk(Header{}));
  QByteArray shortFormat("RIFF\0\0\0\0WAVEfmt \x0e\0\0\0", 20);
  shortFormat += QByteArray(14, '\1');
  QByteArray hugeChunk = silentWave(0.1);
  hugeChunk.insert(12, QByteArray("junk\xff\xff\xff\xff", 8));
  const Case cases[] = {
      {"empty", QByteArray()},
      {"RIFF alone", QByteArray("RIFF")},
      {"not RIFF", noRiff},
      {"not WAVE", noWave},
      {"data before the format", dataFirst},
      {"two formats", twoFormats},
      {"format chunk too short", shortFormat},
      {"format chunk cut off", silentWave(0.1).left(30)},
      {"no data chunk", silentWave(0.1).left(36)},
      {"no whole frame", wave(stereo, QByteArray(3, '\0'))},
      {"a chunk larger than the file", hugeChunk},
      {"bytes", QByteArray(5000, '\xff')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(readWave(c.image));
    EXPECT_EQ(waveSeconds(c.image), 0.0);
  }
}

TEST(WaveTest, ASoundPlaysAtMostTenSeconds) {
  Header slow;
  slow.bits = 8;
  slow.rate = 8000;
  EXPECT_DOUBLE_EQ(waveSeconds(wave(slow, QByteArray(4 * 8000, '\x80'))), 4.0);
  const QByteArray twelve = wave(slow, QByteArray(12 * 8000, '\x80'));
  const auto w = readWave(twelve);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->frames, 10 * 8000);  // the first ten seconds, whether a device or the clock plays it
  EXPECT_DOUBLE_EQ(waveSeconds(twelve), 10.0);
}

TEST(WaveTest, AWaitedSoundOfTwelveSecondsEndsTheWaitAtTen) {
  RecordingPacing paced;
  Pacing* const previous = setPacing(&paced);
  Header slow;
  slow.bits = 8;
  slow.rate = 8000;
  PlayWave(wave(slow, QByteArray(12 * 8000, '\x80')), 0);
  setPacing(previous);
  EXPECT_DOUBLE_EQ(paced.now(), 10.0);
}
