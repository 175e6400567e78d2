#include "ui/desktop/Startup.h"

#include <malloc.h>

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmapCache>
#include <QScreen>
#include <QThreadPool>
#include <QWidget>
#include <csignal>
#include <utility>

#include "core/base/Centring.h"
#include "core/base/Units.h"
#include "core/options/Globals.h"
#include "core/options/OptionsFiles.h"
#include "core/options/Settings.h"
#include "ui/accessibility/AccessibleInterfaces.h"
#include "ui/desktop/DesktopPacing.h"
#include "ui/desktop/HelpViewer.h"
#include "ui/desktop/Translations.h"
#include "ui/widgets/FocusStyle.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/ModalDialog.h"

namespace quillbee {

namespace {

constexpr int kPoolThreadExpiryMs = 1000;

void endNow() {
  // The windows simply disappear with the program: none of them runs its closing steps.
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  QCoreApplication::exit(0);
}

std::function<void()>& endProgramHook() {
  static std::function<void()> hook = endNow;
  return hook;
}

}  // namespace

std::function<void()> setEndProgram(std::function<void()> end) {
  return std::exchange(endProgramHook(), end ? std::move(end) : endNow);
}
void EndProgram() { endProgramHook()(); }

void prepareProgram() {
  // The program's few threads (the font reader, the sound player, Qt's painters) share one heap:
  // a heap of each one's own would stay with the process, mostly empty, for the rest of the run.
  mallopt(M_ARENA_MAX, 1);
  // A limit on the size of the files this user may make (ulimit -f) fails the write that goes
  // past it, and the save says so, rather than ending the program on the spot with nothing said.
  // The program's main ignores it before the application object is made; this is for every
  // start of the windows that does not go through main.
  std::signal(SIGXFSZ, SIG_IGN);
  QCoreApplication::setApplicationName(QLatin1String(kApplicationName));
  // The windows' X11 class (the application name) and Wayland app id (the desktop file name) are
  // those of the desktop entry, so a dock or task bar shows them with the entry's name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.brightleaf.Quillbee"));
  if (QScreen* screen = QGuiApplication::primaryScreen()) setLogicalDpi(screen->logicalDotsPerInchX());
  installFontSubstitutions();
  // The language first: the font reader prepares the faces of its letters too.
  useLanguage(QLocale::system());
  readInstalledFontsMeanwhile();
  installFocusStyle();
  installAccessibleInterfaces();
  setPacing(&desktopPacing());
  // Qt's painter hands large fills to the threads of the global pool, which would wait 30 s after
  // their last job and then wake to end: they end a second after it, long before the program is
  // left idle, even after the longest pause.
  QThreadPool::globalInstance()->setExpiryTimeout(kPoolThreadExpiryMs);
  // Nothing is kept in Qt's pixmap cache (the style keeps the bevels it draws there): its first
  // pixmap would start a timer that wakes the program 30 s later to trim it. The pictures keep
  // their own pixmaps; a bevel is drawn afresh, the same each time.
  QPixmapCache::setCacheLimit(0);
}

void centreOnScreen(QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  window.move(centredOrigin(screen->geometry(), window.frameGeometry().size()));
}

void StartUp(QWidget& startupWindow, const QString& programFolder) {
  centreOnScreen(startupWindow);
  gAppPath = programFolder.endsWith(u'/') ? programFolder : programFolder + u'/';
  registerHelpFile(helpFilePath());
  ReadSettings();
  // This program studies and practises multiplication only, whatever the file holds.
  gStudyType = 3;
  gPracticeTypes[1] = 0;
  gPracticeTypes[2] = 0;
  gPracticeTypes[3] = 1;
  gPracticeTypes[4] = 0;
}

QString helpFilePath() {
  const QString language = programLanguage();
  if (language != QLatin1String("en")) {
    const QString translated = gAppPath + QStringLiteral("vordan.%1.hlp").arg(language);
    if (QFileInfo(translated).isFile()) return translated;
  }
  return gAppPath + QLatin1String(kHelpFileName);
}

void OpenHelp(QWidget* caller) { HelpViewer::instance().showContents(helpFilePath(), caller); }

void SaveSettingsAndEnd(QWidget* messageParent) {
  if (const auto error = WriteSettings()) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillbee"), *error, QMessageBox::Ok, messageParent);
    box.setObjectName(QStringLiteral("optionsNotSaved"));
    execModal(box);
  }
  EndProgram();
}

}  // namespace quillbee
