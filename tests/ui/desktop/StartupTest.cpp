#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "core/options/Globals.h"
#include "core/options/OptionsFiles.h"
#include "core/options/Settings.h"
#include "support/Processes.h"
#include "support/ScopedEnv.h"
#include "support/Scopes.h"
#include "support/TempFolder.h"
#include "support/TmpfsMount.h"
#include "ui/desktop/HelpViewer.h"
#include "ui/desktop/Startup.h"

using namespace quillbee;
using quillbee::test::runUnprivileged;
using quillbee::test::ScopedEnv;
using quillbee::test::TempFolder;
using quillbee::test::TmpfsMount;

namespace {

// The message box that the next step shows is read into `text` and closed with OK.
void acceptTheMessageToCome(QString& text) {
  QTimer::singleShot(0, [&text] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
    }
  });
}

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override { resetGlobals(); }
  void TearDown() override { resetGlobals(); }
  int ended = 0;
  test::ScopedEndProgram endInstalled{[this] { ++ended; }};
};

}  // namespace

TEST_F(StartupTest, TheSequenceReadsTheFileAndForcesMultiplication) {
  TempFolder folder;
  folder.write(QStringLiteral("vordan.ini"), "1\r\n2,6\r\n1,1,0,1,5\r\n2,7,250\r\n");
  QWidget window;
  window.resize(469, 337);
  StartUp(window, folder.path().chopped(1));  // the folder as the platform reports it, without separator

  EXPECT_EQ(gAppPath, folder.path());
  EXPECT_TRUE(gAppPath.endsWith(u'/'));
  EXPECT_EQ(registeredHelpFile(), folder.file(QStringLiteral("vordan.hlp")));
  EXPECT_EQ(gMode, 1);
  EXPECT_EQ(gStudyFactor, 6);
  EXPECT_EQ(gPracticeFactor, 5);
  EXPECT_EQ(gTimerMode, 2);
  EXPECT_EQ(gTimeLimit, 7);
  EXPECT_EQ(gDelay, 250);
  EXPECT_EQ(gStudyType, 3);
  EXPECT_EQ(gPracticeTypes, (std::array<std::int16_t, 5>{0, 0, 0, 1, 0}));

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_NEAR(window.x(), (screen.width() - 469) / 2.0, 0.5);
  EXPECT_NEAR(window.y(), (screen.height() - 337) / 2.0, 0.5);
}

TEST_F(StartupTest, AMissingFileStartsWithTheDefaults) {
  TempFolder folder;
  QWidget window;
  StartUp(window, folder.path());
  Settings expected = defaultSettings();
  expected.studyType = 3;
  expected.practiceTypes = {0, 0, 0, 1, 0};
  EXPECT_EQ(settingsFromGlobals(), expected);
}

TEST_F(StartupTest, ExitWritesTheValuesReadWithTheForcedOperationsAndEnds) {
  TempFolder folder;
  folder.write(QStringLiteral("vordan.ini"), "0 4 9 1 1 1 1 3 1 60 5000");
  QWidget window;
  StartUp(window, folder.path());
  SaveSettingsAndEnd(&window);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(folder.read(QStringLiteral("vordan.ini")), QByteArray("0\r\n3,9\r\n0,0,1,0,3\r\n1,60,5000\r\n"));
}

TEST_F(StartupTest, AFailedSaveLeavesTheOldFileSaysWhyAndStillEnds) {
  TempFolder folder;
  const QByteArray old("1\r\n3,7\r\n0,0,1,0,-1\r\n2,10,1000\r\n");
  folder.write(QStringLiteral("vordan.ini"), old);
  gAppPath = folder.path();
  gMode = 0;
  gStudyFactor = 2;
  // Neither the program's folder nor its file may be written, by their owner or anyone else. Run
  // by root, the save is made by a process that has given up the rights of root.
  const QString path = folder.file(QStringLiteral("vordan.ini"));
  const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadOther;
  ASSERT_TRUE(QFile::setPermissions(path, readOnly));
  ASSERT_TRUE(QFile::setPermissions(folder.path(), readOnly | QFileDevice::ExeOwner | QFileDevice::ExeOther));
  const int code = runUnprivileged([&] {
    const auto error = WriteSettings();
    return error && error->contains(path) ? 0 : 1;
  });
  QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(code, 0) << "the save should fail and name the file";
  EXPECT_EQ(folder.read(QStringLiteral("vordan.ini")), old);

  // The Exit button shows the reason in a message box, and the program ends all the same: here an
  // installed copy, whose user's folder cannot be made because HOME is a file.
  folder.write(QLatin1String(kInstalledMarkerName), "");
  folder.write(QStringLiteral("home"), "a file, not a folder");
  ScopedEnv fileHome("HOME", QFile::encodeName(folder.file(QStringLiteral("home"))).constData());
  ScopedEnv config("XDG_CONFIG_HOME", nullptr);
  QString shown;
  acceptTheMessageToCome(shown);
  SaveSettingsAndEnd(nullptr);
  EXPECT_TRUE(shown.contains(QStringLiteral("home/.config/Quillbee/vordan.ini"))) << shown.toStdString();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(folder.read(QStringLiteral("vordan.ini")), old);
}

TEST_F(StartupTest, OnAFullDiskExitSaysSoKeepsTheOldFileAndStillEnds) {
  TempFolder folder;
  TmpfsMount disk(folder.path(), QStringLiteral("size=64k"));
  if (!disk.ok() && geteuid() != 0) GTEST_SKIP() << "needs a small tmpfs of its own: " << disk.why().toStdString();
  ASSERT_TRUE(disk.ok()) << disk.why().toStdString();
  const QByteArray old("1\r\n3,7\r\n0,0,1,0,-1\r\n2,10,1000\r\n");
  folder.write(QStringLiteral("vordan.ini"), old);
  QWidget window;
  StartUp(window, folder.path());
  gStudyFactor = 2;
  ASSERT_TRUE(disk.fillBytes());

  QString shown;
  acceptTheMessageToCome(shown);
  SaveSettingsAndEnd(&window);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(folder.read(QStringLiteral("vordan.ini")), old);
  EXPECT_EQ(shown.count(folder.file(QStringLiteral("vordan.ini"))), 1) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("no room left on the disk"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("have not been saved. The previous file is unchanged.")))
      << shown.toStdString();
}

TEST_F(StartupTest, HelpOpensTheHelpFileAtItsContentsAndF1DoesTheSame) {
  TempFolder folder;
  folder.write(QStringLiteral("vordan.hlp"),
               "<html><body><a name=\"contents\"></a><h1>Quillbee Help</h1><p>Contents</p></body></html>");
  QWidget window;
  StartUp(window, folder.path());
  HelpViewer& viewer = HelpViewer::instance();
  viewer.hide();
  OpenHelp();
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_TRUE(viewer.loaded());
  EXPECT_EQ(viewer.shownFile(), folder.file(QStringLiteral("vordan.hlp")));
  viewer.hide();

  window.show();
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(&window, &f1);
  EXPECT_TRUE(viewer.isVisible());
  viewer.hide();
}

// A dock finds the desktop entry of a window by the entry's id (the Wayland app id is the desktop
// file name) or by the entry's StartupWMClass (against the X11 class, the application name). The
// application name stays the program's own: the user's options folder is named after it.
TEST_F(StartupTest, TheWindowsNameTheDesktopEntryTheyBelongTo) {
  EXPECT_EQ(QCoreApplication::applicationName(), QLatin1String(kApplicationName));
  const QString entry = QStringLiteral(QUILLBEE_SOURCE_DIR "/resources/desktop/") + QGuiApplication::desktopFileName() +
                        QStringLiteral(".desktop");
  QFile file(entry);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no desktop entry " << entry.toStdString();
  const QList<QByteArray> lines = file.readAll().split('\n');
  EXPECT_TRUE(lines.contains("StartupWMClass=" + QCoreApplication::applicationName().toUtf8()));
}
