#include "support/Windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>

#include "app/DesktopPacing.h"
#include "app/Globals.h"
#include "app/Startup.h"
#include "platform/HelpViewer.h"
#include "ui/about/frmAbout.h"
#include "ui/main/frmTable.h"

namespace quillbee::test {

ProgramWindows::ProgramWindows(const QByteArray& settings) {
  resetGlobals();
  setPacing(&pacing_);
  QFile shipped(QStringLiteral(QUILLBEE_SOURCE_DIR "/resources/vordan.ini"));
  const QByteArray content = !settings.isEmpty()                 ? settings
                             : shipped.open(QIODevice::ReadOnly) ? shipped.readAll()
                                                                 : QByteArray("0\r\n3,1\r\n0,0,1,0,-1\r\n0,4,1000\r\n");
  folder_.write(QStringLiteral("vordan.ini"), content);
  setEndProgram([this] { ++ended_; });
  about_ = std::make_unique<frmAbout>(folder_.path().chopped(1));
  about_->show();
}

ProgramWindows::~ProgramWindows() {
  frmTable::destroyInstance();
  about_.reset();
  HelpViewer::instance().hide();
  setEndProgram(nullptr);
  setPacing(nullptr);
  resetGlobals();
}

frmTable& ProgramWindows::main() {
  if (!frmTable::exists()) about_->Command1->click();
  return frmTable::instance();
}

QImage screenshot(QWidget& w, const QString& name) {
  const QImage image = w.grab().toImage();
  const QString dir = QStringLiteral(QUILLBEE_STAGE_DIR "/../screenshots");
  QDir().mkpath(dir);
  image.save(dir + u'/' + name + QStringLiteral(".png"));
  return image;
}

}  // namespace quillbee::test
