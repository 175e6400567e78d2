#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <csignal>

#include "core/options/Globals.h"
#include "core/options/OptionsFiles.h"
#include "core/options/Settings.h"
#include "core/worksheet/WorksheetPage.h"
#include "support/Headless.h"
#include "support/Processes.h"
#include "support/ScopedEnv.h"
#include "support/Scopes.h"
#include "support/TempFolder.h"
#include "support/TmpfsMount.h"
#include "ui/desktop/HelpViewer.h"
#include "ui/desktop/Startup.h"
#include "ui/desktop/WorksheetPrinter.h"

using namespace quillbee;
using quillbee::test::runInChild;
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

// A limit on the size of the files the user may make (ulimit -f, limits.conf's fsize) ends a save
// with its own message, not the program: after the program's start-up routine a write past the
// limit fails, the options' Exit says why, a PDF too large is refused, and nothing is left.
TEST_F(StartupTest, AFileSizeLimitGivesTheSavesOwnMessageAndLeavesNoFileBehind) {
  TempFolder folder;
  const QByteArray old("1\r\n3,7\r\n0,0,1,0,-1\r\n2,10,1000\r\n");
  folder.write(QStringLiteral("vordan.ini"), old);
  const QString sheet = folder.file(QStringLiteral("sheet.pdf"));
  const WorksheetPage page = makeWorksheetPage({true, false, false, false}, 1, 4);
  ASSERT_GT(worksheetPdf(page).size(), 8192) << "the page must be larger than the limit below";
  enum Outcome { Saved = 2, NoReason, PdfSaved, PdfOtherKind, NoLimit };
  const int code = runInChild(
      [&]() -> int {
        // The child starts as the program does, from the signals' defaults.
        std::signal(SIGXFSZ, SIG_DFL);
        prepareProgram();
        test::useEnglishUnlessAsked();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return NoLimit;
        gStudyFactor = 2;
        const std::optional<QString> message = WriteSettings();
        if (!message) return Saved;
        if (!message->contains(QStringLiteral("The file would be larger than the system allows."))) {
          return NoReason;
        }
        limit.rlim_cur = 8192;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return NoLimit;
        const std::optional<WriteFailure> failure = saveWorksheetPdf(sheet, page);
        if (!failure) return PdfSaved;
        return failure->kind == WriteFailure::Kind::TooLarge ? 0 : PdfOtherKind;
      },
      60);
  EXPECT_EQ(code, 0) << "-1: the child was ended by a signal (SIGXFSZ at the limit); 2: the options were saved; 3: "
                        "the message does not say the file is too large; 4: the PDF was saved; 5: not reported as "
                        "too large; 6: no limit could be set";
  EXPECT_EQ(folder.read(QStringLiteral("vordan.ini")), old);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("vordan.ini")})
      << "nothing is left behind";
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
