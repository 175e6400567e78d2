#include <gtest/gtest.h>

#include "app/Centring.h"
#include "platform/Units.h"

using namespace quillbee;

TEST(CentringTest, HalfTheRoomOnEachSideAndNegativeWhenTooLarge) {
  struct Case {
    QRect screen;
    QSize window;
    QPoint expected;
  };
  const Case cases[] = {
      {{0, 0, 1024, 768}, {638, 439}, {193, 164}},       // the main window; 164.5 goes to the even 164
      {{0, 0, 1024, 768}, {469, 337}, {278, 216}},       // the about window
      {{0, 0, 640, 480}, {800, 600}, {-80, -60}},        // larger than the screen
      {{1920, 0, 1280, 1024}, {394, 307}, {2363, 358}},  // a second screen to the right
  };
  for (const Case& c : cases) EXPECT_EQ(centredOrigin(c.screen, c.window), c.expected) << c.window.width();
}

TEST(CentringTest, TwipsToPixels) {
  EXPECT_EQ(twipsToPixels(9570, 96), 638);
  EXPECT_EQ(twipsToPixels(6585, 96), 439);
  EXPECT_EQ(twipsToPixels(-120, 96), -8);
  EXPECT_EQ(twipsToPixels(15, 96), 1);
  EXPECT_EQ(twipsToPixels(1440, 192), 192);
}
