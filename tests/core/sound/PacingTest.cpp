#include <gtest/gtest.h>

#include "core/sound/Pacing.h"
#include "support/RecordingPacing.h"
#include "support/TempFolder.h"

using namespace quillbee;
using Kind = RecordingPacing::Kind;

TEST(PacingTest, TicksFallDueEveryIntervalAndStopWhenStopped) {
  RecordingPacing pacing;
  std::vector<double> at;
  auto ticker = pacing.ticker([&] { at.push_back(pacing.now()); });
  pacing.advance(5);
  EXPECT_TRUE(at.empty());  // created stopped
  ticker->start(1000);
  pacing.advance(3.5);
  EXPECT_EQ(at, (std::vector<double>{6, 7, 8}));
  ticker->start(250);  // a restart counts from now
  pacing.advance(0.6);
  EXPECT_EQ(at.size(), 5u);
  EXPECT_DOUBLE_EQ(at.back(), 9.0);
  ticker->stop();
  pacing.advance(10);
  EXPECT_EQ(at.size(), 5u);
  EXPECT_EQ(pacing.stepsOf(Kind::Tick).size(), 5u);
}

TEST(PacingTest, TicksDueDuringABlockAreNotMadeUp) {
  RecordingPacing pacing;
  int ticks = 0;
  auto ticker = pacing.ticker([&] { ++ticks; });
  ticker->start(1000);
  pacing.advance(0.5);
  pacing.wait(5);  // blocked past five ticks' time
  EXPECT_EQ(ticks, 0);
  pacing.advance(0);  // the block ends: one tick, no more
  EXPECT_EQ(ticks, 1);
  pacing.advance(0.99);
  EXPECT_EQ(ticks, 1);
  pacing.advance(0.01);
  EXPECT_EQ(ticks, 2);

  // A sound played waiting blocks by its length; one played without waiting does not.
  const QByteArray sound = quillbee::test::silentWave(3.0);
  pacing.play(sound, false);
  EXPECT_DOUBLE_EQ(pacing.now(), 6.5);
  pacing.play(sound, true);
  EXPECT_DOUBLE_EQ(pacing.now(), 9.5);
  pacing.advance(0);
  EXPECT_EQ(ticks, 3);
}

TEST(PacingTest, AHandlerMayBlockOrEndItsOwnTicker) {
  RecordingPacing pacing;
  std::unique_ptr<Ticker> ticker;
  int ticks = 0;
  ticker = pacing.ticker([&] {
    if (++ticks == 2) pacing.wait(2.5);  // a pause inside a tick
    if (ticks == 4) ticker.reset();
  });
  ticker->start(1000);
  pacing.advance(10);
  EXPECT_EQ(ticks, 4);  // at 1, 2 (then blocked to 4.5), 4.5, 5.5
  const auto steps = pacing.stepsOf(Kind::Tick);
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_DOUBLE_EQ(steps[2].at, 4.5);
  EXPECT_DOUBLE_EQ(steps[3].at, 5.5);
  EXPECT_DOUBLE_EQ(pacing.now(), 10.0);
}
