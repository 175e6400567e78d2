#include <gtest/gtest.h>

#include "core/practice/ClockText.h"

using namespace quillbee;

TEST(ClockTextTest, MinutesThenTwoDigitSeconds) {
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
