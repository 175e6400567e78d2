#include <QApplication>

#include "ui/about/frmAbout.h"
#include "ui/app/Program.h"
#include "ui/desktop/BusyWait.h"
#include "ui/desktop/EndSignals.h"
#include "ui/desktop/Startup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  quillbee::prepareProgram();
  quillbee::endOnSignals();
  quillbee::Program program(QCoreApplication::applicationDirPath());
  program.about().show();
  return quillbee::leaveProgram(QApplication::exec());
}
