// Runs the widget and printing tests inside one QApplication, offscreen unless a display is asked
// for. Printing is pointed at a print server that does not exist, so the tests see no printer
// whatever the machine has; a test of a real print starts a server of its own for another process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>

#include "support/Headless.h"
#include "ui/desktop/Startup.h"
#include "ui/widgets/BuiltPictures.h"
#include "ui/widgets/Fonts.h"

int main(int argc, char** argv) {
  quillbee::test::useHeadlessDefaults();
  const QByteArray nowhere = QDir::tempPath().toLocal8Bit() + "/quillbee-no-print-server/cups.sock";
  setenv("CUPS_SERVER", nowhere.constData(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  quillbee::prepareProgram();
  // The pictures' file lies in the staged program folder, beside the program.
  quillbee::setPicturesFolder(QStringLiteral(QUILLBEE_STAGE_DIR));
  // Some tests fork children, which must not be forked while the font reader holds a lock.
  quillbee::waitForInstalledFonts();
  // The tests expect the program's own English, whatever the machine's language.
  quillbee::test::useEnglishUnlessAsked();
  return RUN_ALL_TESTS();
}
