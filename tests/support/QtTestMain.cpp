// Runs the widget tests inside one QApplication, offscreen unless a display is asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "support/Headless.h"
#include "ui/desktop/Startup.h"
#include "ui/widgets/Fonts.h"

int main(int argc, char** argv) {
  quillbee::test::useHeadlessDefaults();
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  quillbee::prepareProgram();
  // Some tests fork children, which must not be forked while the font reader holds a lock.
  quillbee::waitForInstalledFonts();
  // The tests expect the program's own English, whatever the machine's language.
  quillbee::test::useEnglishUnlessAsked();
  return RUN_ALL_TESTS();
}
