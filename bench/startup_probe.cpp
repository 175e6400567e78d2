// Starts as the program does and ends once the start-up window is on the screen.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "ui/about/frmAbout.h"
#include "ui/app/Program.h"
#include "ui/desktop/Startup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  quillbee::prepareProgram();
  quillbee::Program program(QString::fromLocal8Bit(argc > 1 ? argv[1] : "."));
  frmAbout& about = program.about();
  about.show();
  about.repaint();  // painted before the event loop would have done it
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return QApplication::exec();
}
