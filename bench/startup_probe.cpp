// Starts as the program does and ends once the start-up window is on the screen.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "platform/Fonts.h"
#include "platform/Units.h"
#include "ui/about/frmAbout.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (QScreen* screen = QGuiApplication::primaryScreen()) quillbee::setLogicalDpi(screen->logicalDotsPerInchX());
  quillbee::installFontSubstitutions();
  frmAbout about(QString::fromLocal8Bit(argc > 1 ? argv[1] : "."));
  about.show();
  about.repaint();  // painted before the event loop would have done it
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return QApplication::exec();
}
