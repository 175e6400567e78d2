#include "support/Windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>

#include "core/options/Globals.h"
#include "support/Headless.h"
#include "ui/about/frmAbout.h"
#include "ui/app/Program.h"
#include "ui/desktop/HelpViewer.h"
#include "ui/desktop/Translations.h"
#include "ui/main/frmTable.h"

namespace quillbee::test {

ProgramWindows::ProgramWindows(const QByteArray& settings) {
  resetGlobals();
  QFile shipped(QStringLiteral(QUILLBEE_SOURCE_DIR "/resources/vordan.ini"));
  const QByteArray content = !settings.isEmpty()                 ? settings
                             : shipped.open(QIODevice::ReadOnly) ? shipped.readAll()
                                                                 : QByteArray("0\r\n3,1\r\n0,0,1,0,-1\r\n0,4,1000\r\n");
  folder_.write(QStringLiteral("vordan.ini"), content);
  program_ = std::make_unique<Program>(folder_.path().chopped(1));
  program_->about().show();
}

ProgramWindows::~ProgramWindows() {
  program_.reset();
  HelpViewer::instance().hide();
  resetGlobals();
}

frmAbout& ProgramWindows::about() { return program_->about(); }

frmTable& ProgramWindows::main() {
  if (!program_->main()) about().Command1->click();
  return *program_->main();
}

void useEnglishUnlessAsked() {
  if (qEnvironmentVariableIsEmpty("QUILLBEE_TEST_LANGUAGE")) useLanguage(QLocale(QLocale::English));
}

QImage screenshot(QWidget& w, const QString& name) {
  const QImage image = w.grab().toImage();
  keepScreenshot(image, name);
  return image;
}

ScopedLanguage::ScopedLanguage(const QString& name) : loaded_(useLanguage(QLocale(name))) {}

ScopedLanguage::~ScopedLanguage() { useLanguage(QLocale(QLocale::English)); }

void keepScreenshot(const QImage& image, const QString& name) {
  const QString dir = QStringLiteral(QUILLBEE_STAGE_DIR "/../screenshots");
  QDir().mkpath(dir);
  image.save(dir + u'/' + name + QStringLiteral(".png"));
}

QImage aroundOnScreen(QWidget& window, const QWidget* control, int margin) {
  const QRect at(control->mapTo(&window, QPoint(0, 0)), control->size());
  return window.grab(at.adjusted(-margin, -margin, margin, margin)).toImage();
}

}  // namespace quillbee::test
