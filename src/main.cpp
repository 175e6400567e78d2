#include <QApplication>
#include <QScreen>

#include "app/OptionsFiles.h"
#include "platform/Fonts.h"
#include "platform/Units.h"
#include "ui/about/frmAbout.h"
#include "ui/main/frmTable.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QLatin1String(quillbee::kApplicationName));
  if (QScreen* screen = QGuiApplication::primaryScreen()) quillbee::setLogicalDpi(screen->logicalDotsPerInchX());
  quillbee::installFontSubstitutions();

  frmAbout about(QCoreApplication::applicationDirPath());
  about.show();
  const int result = QApplication::exec();
  frmTable::destroyInstance();
  return result;
}
