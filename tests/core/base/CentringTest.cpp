#include <gtest/gtest.h>

#include "core/base/Centring.h"
#include "core/base/Units.h"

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

TEST(CentringTest, AWindowOpensBesideTheOneItWasCalledFromWhereThereIsRoom) {
  const QSize help(560, 480), smallest(320, 240);
  struct Case {
    const char* what;
    QRect screen, caller, expected;
  };
  const Case cases[] = {
      {"to the right, level with it", {0, 0, 1920, 1080}, {641, 320, 638, 439}, {1279, 320, 560, 480}},
      {"to the left when the right is full", {0, 0, 1920, 1080}, {1282, 500, 638, 439}, {722, 500, 560, 480}},
      {"kept on the screen", {0, 0, 1920, 1080}, {641, 900, 638, 180}, {1279, 600, 560, 480}},
      {"below when neither side has room", {0, 0, 1000, 1000}, {0, 0, 1000, 300}, {0, 300, 560, 480}},
      {"above when nothing is below", {0, 0, 1000, 1000}, {300, 700, 700, 300}, {300, 220, 560, 480}},
      {"on a second screen", {1920, 0, 1280, 1024}, {2020, 100, 638, 439}, {2020, 539, 560, 480}},
      {"shrunk to the largest room", {0, 0, 800, 600}, {0, 0, 469, 337}, {469, 0, 331, 480}},
      {"centred when no room holds the smallest", {0, 0, 1024, 768}, {193, 164, 638, 439}, {232, 144, 560, 480}},
      {"centred when the caller is larger than the screen", {0, 0, 640, 480}, {-80, -60, 800, 600}, {40, 0, 560, 480}},
  };
  for (const Case& c : cases) {
    const QRect placed = placedBeside(c.screen, c.caller, help, smallest);
    EXPECT_EQ(placed, c.expected) << c.what;
    const bool centred = QByteArray(c.what).startsWith("centred");
    EXPECT_EQ(placed.intersects(c.caller), centred) << c.what;
    EXPECT_TRUE(c.screen.contains(placed) || centred) << c.what;
  }
}

TEST(CentringTest, TwipsToPixels) {
  EXPECT_EQ(twipsToPixels(9570, 96), 638);
  EXPECT_EQ(twipsToPixels(6585, 96), 439);
  EXPECT_EQ(twipsToPixels(-120, 96), -8);
  EXPECT_EQ(twipsToPixels(15, 96), 1);
  EXPECT_EQ(twipsToPixels(1440, 192), 192);
}
