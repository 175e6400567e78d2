// Runs the widget tests inside one QApplication, offscreen unless a display is asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/Fonts.h"
#include "platform/Units.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  quillbee::setLogicalDpi(96.0);
  quillbee::installFontSubstitutions();
  return RUN_ALL_TESTS();
}
