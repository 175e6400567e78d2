// Runs the worksheet printing tests inside one QApplication, offscreen. Printing is pointed
// at a print server that does not exist, so these tests see no printer whatever the machine
// has; the test of a real print starts a server of its own for another process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>

#include "platform/Fonts.h"
#include "platform/Units.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  const QByteArray nowhere = QDir::tempPath().toLocal8Bit() + "/quillbee-no-print-server/cups.sock";
  setenv("CUPS_SERVER", nowhere.constData(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  quillbee::setLogicalDpi(96.0);
  quillbee::installFontSubstitutions();
  return RUN_ALL_TESTS();
}
