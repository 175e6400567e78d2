#include <QApplication>
#include <csignal>

#include "ui/about/frmAbout.h"
#include "ui/app/Program.h"
#include "ui/desktop/BusyWait.h"
#include "ui/desktop/EndSignals.h"
#include "ui/desktop/Startup.h"

int main(int argc, char* argv[]) {
  // First of all, before anything can write (Qt writes its warnings while the application object
  // is made): under a limit on the size of the user's files (ulimit -f), a write past it fails
  // and is reported, rather than ending the program with nothing said.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  quillbee::prepareProgram();
  quillbee::endOnSignals();
  quillbee::Program program(QCoreApplication::applicationDirPath());
  program.about().show();
  return quillbee::leaveProgram(quillbee::exitStatus(QApplication::exec()));
}
