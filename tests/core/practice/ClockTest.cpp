#include <gtest/gtest.h>

#include "core/practice/Clock.h"

using namespace quillbee;

TEST(ClockTest, MinutesThenTwoDigitSeconds) {
  struct Case {
    int seconds;
    const char* text;
  };
  const Case cases[] = {
      {0, "0:00"},
      {5, "0:05"},
      {30, "0:30"},
      {59, "0:59"},
      {60, "1:00"},
      {65, "1:05"},
      {545, "9:05"},
      {599, "9:59"},
      {600, "10:00"},
      {1800, "30:00"},
      {3600, "60:00"},  // no hours: the longest
                        // count-down is thirty minutes
      {-1, "-1:59"},    // minutes round down, so the seconds stay in 0..59
  };
  for (const Case& c : cases) EXPECT_EQ(clockText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

TEST(ClockTest, TheClockAndTheCountDownLengthStopAtTheirLimits) {
  EXPECT_EQ(tickClock(true, 0).clock, 1);
  EXPECT_FALSE(tickClock(true, 1798).stop);
  EXPECT_TRUE(tickClock(true, 1799).stop);
  EXPECT_EQ(tickClock(true, 1799).clock, 1800);
  EXPECT_EQ(tickClock(false, 30).clock, 29);
  EXPECT_FALSE(tickClock(false, 2).stop);
  EXPECT_TRUE(tickClock(false, 1).stop);
  EXPECT_EQ(tickClock(false, 1).clock, 0);

  // A reading from outside the clock's range is taken as its nearest end first, so a tick never
  // gives a reading outside it either.
  EXPECT_EQ(tickClock(true, -5).clock, 1);
  EXPECT_FALSE(tickClock(true, -5).stop);
  EXPECT_EQ(tickClock(false, 5000).clock, 1799);
  EXPECT_FALSE(tickClock(false, 5000).stop);
  EXPECT_EQ(tickClock(false, -5).clock, 0);
  EXPECT_TRUE(tickClock(false, -5).stop);
  // The same limits tell whether a run that ended was stopped by its clock.
  EXPECT_TRUE(clockRanOut(1, 1800));
  EXPECT_FALSE(clockRanOut(1, 1799));
  EXPECT_FALSE(clockRanOut(1, 0));
  EXPECT_TRUE(clockRanOut(2, 0));
  EXPECT_FALSE(clockRanOut(2, 1));
  EXPECT_FALSE(clockRanOut(0, 0));
  EXPECT_FALSE(clockRanOut(0, 1800));
  // A count-down length from outside its range starts from its nearest end.
  EXPECT_EQ(countDownSeconds(0), 30);
  EXPECT_EQ(countDownSeconds(1), 30);
  EXPECT_EQ(countDownSeconds(60), 1800);
  EXPECT_EQ(countDownSeconds(61), 1800);

  EXPECT_EQ(spinTimeLimit(59, true), 60);
  EXPECT_EQ(spinTimeLimit(60, true), std::nullopt);
  EXPECT_EQ(spinTimeLimit(2, false), 1);
  EXPECT_EQ(spinTimeLimit(1, false), std::nullopt);
}
