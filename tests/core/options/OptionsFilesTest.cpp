// Where the options live: beside a portable copy, in the user's configuration folder for an
// installed one, which starts from a school lab's system-wide defaults when the user has none.
#include <gtest/gtest.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

#include "core/base/RegularFile.h"
#include "core/base/SafeWrite.h"
#include "core/options/Globals.h"
#include "core/options/OptionsFiles.h"
#include "core/options/Settings.h"
#include "support/Processes.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"
#include "support/TmpfsMount.h"

using namespace quillbee;
using namespace quillbee::test;

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& content) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(f.write(content), content.size());
}

void setAge(const QString& path, qint64 seconds, const QDateTime& now) {
  utimbuf times{};
  times.actime = times.modtime = static_cast<time_t>(now.toSecsSinceEpoch() - seconds);
  ASSERT_EQ(::utime(native(path).constData(), &times), 0) << path.toStdString();
}

const QByteArray kShipped("0\r\n3,1\r\n0,0,1,0,-1\r\n0,4,1000\r\n");  // study factor 1
const QByteArray kUsers("1\r\n3,7\r\n0,0,1,0,-1\r\n2,10,1000\r\n");   // study factor 7
const QByteArray kLab("1\r\n3,8\r\n0,0,1,0,4\r\n1,4,2000\r\n");       // study factor 8

// What a run saves after reading `read`: the same values with the study factor 5.
QByteArray savedAfter(const QByteArray& read) {
  Settings s = parseSettings(read);
  s.studyFactor = 5;
  return serializeSettings(s);
}

// Start-up reads the options, the study factor 5 is chosen, and Exit saves them. Run by root, it
// happens in a process that has given up the rights of root, so that a folder without write
// permission stays so; an ordinary user owns the folders, and their permission bits hold for it
// all the same. Gives 0 when the factor read and the outcome of the save are as expected (see
// kOutcomes).
int readPickAndSave(int expectedFactor, const QString& failureMustName, const QString& failureReason) {
  return runUnprivileged([&] {
    ReadSettings();
    if (gStudyFactor != expectedFactor) return 10 + gStudyFactor;
    gStudyFactor = 5;
    const std::optional<QString> message = WriteSettings();
    if (failureMustName.isEmpty()) return message ? 2 : 0;
    if (!message) return 3;
    return message->count(failureMustName) == 1 && message->contains(failureReason) ? 0 : 4;
  });
}

constexpr const char* kOutcomes =
    "10 + n: the factor n was read; 2: the save failed; 3: the save did not fail; 4: the message does not name the "
    "file once or does not say why";

}  // namespace

TEST(OptionsFilesTest, APortableCopyKeepsToItsOwnFileAnInstalledOneReadsTheUsersThenTheLabsThenItsOwn) {
  const QString program = QStringLiteral("/opt/q/");
  const QString user = QStringLiteral("/home/ann/.config/Quillbee/");
  const QStringList labs{QStringLiteral("/etc/school/Quillbee/"), QStringLiteral("/etc/xdg/Quillbee/")};
  const QString beside = program + QStringLiteral("vordan.ini");
  const QString users = user + QStringLiteral("vordan.ini");
  const QString lab1 = labs[0] + QStringLiteral("vordan.ini");
  const QString lab2 = labs[1] + QStringLiteral("vordan.ini");
  const struct {
    bool installed;
    QString userFolder;
    OptionsFiles expected;
  } cases[] = {
      {false, user, {{beside}, beside, false}},
      {false, QString(), {{beside}, beside, false}},
      {true, user, {{users, lab1, lab2, beside}, users, true}},
      {true, QString(), {{lab1, lab2, beside}, QString(), false}},  // no home at all: nowhere to save
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.installed << " " << c.userFolder.toStdString());
    EXPECT_EQ(chooseOptionsFiles(program, c.installed, c.userFolder, labs), c.expected);
  }
}

TEST(OptionsFilesTest, TheUsersFolderFollowsTheXdgRulesAndWithoutHomeTheAccountsOwn) {
  const QString ann = QStringLiteral("/home/ann/.config/Quillbee/");
  const struct {
    const char* xdgConfigHome;
    const char* home;
    const char* account;
    QString expected;
  } cases[] = {
      {"", "/home/ann", "/home/bob", ann},
      {"/srv/config", "/home/ann", "", QStringLiteral("/srv/config/Quillbee/")},
      {"/srv/config/", "", "", QStringLiteral("/srv/config/Quillbee/")},
      {"relative/config", "/home/ann", "", ann},  // only an absolute path counts
      {"", "", "/home/bob", QStringLiteral("/home/bob/.config/Quillbee/")},
      {"", "relative", "/home/bob", QStringLiteral("/home/bob/.config/Quillbee/")},
      {"", "", "", QString()},
      {"", "", "relative", QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.xdgConfigHome << " | " << c.home << " | " << c.account);
    EXPECT_EQ(userOptionsFolderFor(QLatin1String(c.xdgConfigHome), QLatin1String(c.home), QLatin1String(c.account)),
              c.expected);
  }
}

TEST(OptionsFilesTest, TheSystemWideDefaultsAreInTheXdgConfigurationFolders) {
  const QString etc = QStringLiteral("/etc/xdg/Quillbee/");
  const struct {
    const char* xdgConfigDirs;
    QStringList expected;
  } cases[] = {
      {"", {etc}},
      {"/etc/school:/etc/xdg/", {QStringLiteral("/etc/school/Quillbee/"), etc}},
      {"relative:/etc/school::", {QStringLiteral("/etc/school/Quillbee/")}},  // only absolute folders count
      {"relative", {etc}},
      {":", {etc}},
      {"/etc/xdg:/etc/xdg/", {etc}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdgConfigDirs);
    EXPECT_EQ(systemOptionsFoldersFor(QLatin1String(c.xdgConfigDirs)), c.expected);
  }
  ScopedEnv dirs("XDG_CONFIG_DIRS", nullptr);
  EXPECT_EQ(systemOptionsFolders(), QStringList{etc});
}

// The program's own environment: the folder Qt's standard paths name for Quillbee, and without
// HOME the home folder of the account the program runs as.
TEST(OptionsFilesTest, TheUsersFolderIsTheStandardOneForQuillbee) {
  const QString name = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(QLatin1String(kApplicationName));
  ASSERT_TRUE(QCoreApplication::organizationName().isEmpty());
  for (const char* xdg : {static_cast<const char*>(nullptr), "/srv/config"}) {
    ScopedEnv home("HOME", "/home/ann");
    ScopedEnv config("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(userOptionsFolder(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u'/');
  }
  QCoreApplication::setApplicationName(name);

  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  ScopedEnv home("HOME", nullptr);
  ScopedEnv config("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(userOptionsFolder(), QFile::decodeName(account->pw_dir) + QStringLiteral("/.config/Quillbee/"));
}

// The real start-up read and Exit save, with a program folder, a home and a lab's defaults on
// disk. The program's folder can be written in every case: only the marker makes a copy installed.
TEST(OptionsFilesTest, StartUpReadsAndExitSavesWhereTheOptionsLive) {
  enum class Saved { Beside, InUserFolder, Nowhere };
  enum class Block { None, FileInTheWay, HomeNotWritable };
  const struct {
    const char* name;
    bool installed;
    mode_t programFolder;
    mode_t programFile;
    const char* userFile;  // ~/.config/Quillbee/vordan.ini before the run
    bool labFile;          // Quillbee/vordan.ini in the second of the system's configuration folders
    Block block;
    int factorRead;
    Saved saved;
    const char* reason;
  } cases[] = {
      {"portable copy", false, 0777, 0666, kUsers.constData(), true, Block::None, 1, Saved::Beside, ""},
      {"portable copy whose file is locked", false, 0777, 0444, nullptr, false, Block::None, 1, Saved::Nowhere,
       "not allowed to change that file"},
      {"portable copy whose folder is locked but its file is not", false, 0555, 0666, nullptr, false, Block::None, 1,
       Saved::Beside, ""},
      {"installed, first run", true, 0777, 0666, nullptr, false, Block::None, 1, Saved::InUserFolder, ""},
      {"installed, first run in a lab", true, 0777, 0666, nullptr, true, Block::None, 8, Saved::InUserFolder, ""},
      {"installed, saved before", true, 0777, 0666, kUsers.constData(), true, Block::None, 7, Saved::InUserFolder, ""},
      {"installed, a file where the folder should be", true, 0777, 0666, nullptr, true, Block::FileInTheWay, 8,
       Saved::Nowhere, "a file is in its way"},
      {"installed, a home that cannot be written", true, 0777, 0666, nullptr, false, Block::HomeNotWritable, 1,
       Saved::Nowhere, "not allowed to make the folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetGlobals();
    TempFolder program;
    QTemporaryDir homeDir;
    QTemporaryDir systemDir;
    const QString home = homeDir.path();
    const QString beside = program.file(QStringLiteral("vordan.ini"));
    const QString userFolder = home + QStringLiteral("/.config/Quillbee");
    const QString users = userFolder + QStringLiteral("/vordan.ini");
    const QString labFolder = systemDir.path() + QStringLiteral("/second/Quillbee");
    const QString lab = labFolder + QStringLiteral("/vordan.ini");
    program.write(QStringLiteral("vordan.ini"), kShipped);
    if (c.installed) program.write(QLatin1String(kInstalledMarkerName), "");
    ASSERT_EQ(::chmod(native(beside).constData(), c.programFile), 0);
    ASSERT_EQ(::chmod(native(program.path()).constData(), c.programFolder), 0);
    ASSERT_TRUE(QDir().mkpath(labFolder));
    ASSERT_TRUE(QDir().mkpath(systemDir.path() + QStringLiteral("/first")));
    if (c.labFile) {
      writeAll(lab, kLab);
      ASSERT_EQ(::chmod(native(lab).constData(), 0644), 0);
    }
    for (const QString& p : {systemDir.path(), systemDir.path() + QStringLiteral("/first"),
                             systemDir.path() + QStringLiteral("/second"), labFolder}) {
      ASSERT_EQ(::chmod(native(p).constData(), 0755), 0);
    }
    if (c.userFile) {
      ASSERT_TRUE(QDir().mkpath(userFolder));
      writeAll(users, c.userFile);
    }
    if (c.block == Block::FileInTheWay) {
      ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/.config")));
      writeAll(userFolder, "not a folder");
    }
    // The home is open to the user the run is made as, unless it is to be locked against it.
    for (const QString& p : {home, home + QStringLiteral("/.config"), userFolder, users}) {
      if (!QFileInfo::exists(p)) continue;
      const mode_t mode = !QFileInfo(p).isDir() ? 0666 : c.block == Block::HomeNotWritable ? 0555 : 0777;
      ASSERT_EQ(::chmod(native(p).constData(), mode), 0) << p.toStdString();
    }
    ScopedEnv homeVar("HOME", native(home).constData());
    ScopedEnv configVar("XDG_CONFIG_HOME", nullptr);
    const QByteArray dirs =
        native(systemDir.path() + QStringLiteral("/first:") + systemDir.path() + QStringLiteral("/second"));
    ScopedEnv dirsVar("XDG_CONFIG_DIRS", dirs.constData());

    const QString failure = c.saved != Saved::Nowhere ? QString() : c.installed ? users : beside;
    EXPECT_EQ(readPickAndSave(c.factorRead, failure, QLatin1String(c.reason)), 0) << kOutcomes;

    const QByteArray read = c.factorRead == 7 ? kUsers : c.factorRead == 8 ? kLab : kShipped;
    EXPECT_EQ(readAll(beside), c.saved == Saved::Beside ? savedAfter(read) : kShipped);
    EXPECT_EQ(QDir(program.path()).entryList(QDir::Files).size(), c.installed ? 2 : 1) << "a file beside the program";
    if (c.labFile) {
      EXPECT_EQ(readAll(lab), kLab);
    }
    if (c.saved == Saved::InUserFolder) {
      EXPECT_EQ(readAll(users), savedAfter(read));
    } else if (c.userFile) {
      EXPECT_EQ(readAll(users), QByteArray(c.userFile));
    } else if (c.block == Block::None) {
      EXPECT_FALSE(QFileInfo::exists(userFolder)) << "a portable copy made the user's folder";
    }
    ::chmod(native(program.path()).constData(), 0700);
    ::chmod(native(home).constData(), 0700);
  }
  resetGlobals();
}

// A portable copy on a disk that can only be read (a CD, a locked memory stick) says so at Exit;
// its options go nowhere else, since it would not read them from anywhere else.
TEST(OptionsFilesTest, APortableCopyOnADiskThatCanOnlyBeReadSaysSoAtExit) {
  resetGlobals();
  TempFolder program;
  TmpfsMount disk(program.path(), QStringLiteral("size=64k"));
  if (!disk.ok() && geteuid() != 0) GTEST_SKIP() << "needs a small tmpfs of its own: " << disk.why().toStdString();
  ASSERT_TRUE(disk.ok()) << disk.why().toStdString();
  program.write(QStringLiteral("vordan.ini"), kShipped);
  ASSERT_TRUE(disk.remountReadOnly());
  QTemporaryDir home;
  ScopedEnv homeVar("HOME", native(home.path()).constData());
  ScopedEnv configVar("XDG_CONFIG_HOME", nullptr);

  ReadSettings();
  EXPECT_EQ(gStudyFactor, 1);
  gStudyFactor = 5;
  const std::optional<QString> message = WriteSettings();
  ASSERT_TRUE(message);
  EXPECT_TRUE(message->contains(QStringLiteral("can only be read"))) << message->toStdString();
  EXPECT_EQ(program.read(QStringLiteral("vordan.ini")), kShipped);
  EXPECT_TRUE(QDir(home.path()).isEmpty());
  resetGlobals();
}

// Only the program's own leftovers go: a file a user named beside vordan.ini stays, however old.
TEST(OptionsFilesTest, WhatAKilledSaveLeftIsRemovedAndNothingElse) {
  enum class Entry { File, Link, Folder, OtherUsersFile };
  const struct {
    const char* name;
    Entry entry;
    qint64 age;  // seconds since it was last changed
    bool removed;
  } cases[] = {
      {"vordan.ini.backup", Entry::File, 120, false},  // a parent's own copies
      {"vordan.ini.old123", Entry::File, 120, false},
      {"vordan.ini.ABCDEF", Entry::File, 120, false},
      {"vordan.ini.AbCdEf", Entry::File, 3600, false},
      {".vordan.ini.quillbee-save-AbC123", Entry::File, 120, true},
      {".vordan.ini.quillbee-save-zz09YX", Entry::File, 3600, true},
      {".vordan.ini.quillbee-save-NoWnOw", Entry::File, 30, false},  // a save under way just now
      {".vordan.ini.quillbee-save-LiNkEd", Entry::Link, 3600, false},
      {".vordan.ini.quillbee-save-FoLdEr", Entry::Folder, 3600, false},
      {".vordan.ini.quillbee-save-OtHeRs", Entry::OtherUsersFile, 3600, false},
      {".vordan.ini.quillbee-save-AbC12", Entry::File, 3600, false},  // not the program's names
      {".vordan.ini.quillbee-save-AbC1234", Entry::File, 3600, false},
      {".vordan.ini.quillbee-save-Ab-123", Entry::File, 3600, false},
      {".other.ini.quillbee-save-AbC123", Entry::File, 3600, false},
      {"vordan.ini.quillbee-save-AbC123", Entry::File, 3600, false},
      {"vordan.ini", Entry::File, 3600, false},
      // As long as the program's own names (32 characters), and a user's all the same.
      {"ClassListWithAllNamesOfPupils123", Entry::File, 3600, false},
      {".vordan.ini.quillbee-savE-AbC123", Entry::File, 3600, false},
      {".vordan.inI.quillbee-save-AbC123", Entry::File, 3600, false},
      {"_vordan.ini.quillbee-save-AbC123", Entry::File, 3600, false},
      {".vordan.ini_quillbee-save-AbC123", Entry::File, 3600, false},
  };

  const bool root = geteuid() == 0;
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const QString path = folder + QStringLiteral("vordan.ini");
  const QDateTime now = QDateTime::currentDateTimeUtc();
  writeAll(folder + QStringLiteral("elsewhere"), "0\r\n");
  setAge(folder + QStringLiteral("elsewhere"), 3600, now);
  QStringList expected;
  for (const auto& c : cases) {
    const QString at = folder + QLatin1String(c.name);
    if (c.entry == Entry::OtherUsersFile && !root) continue;
    if (c.entry == Entry::Link) {
      ASSERT_EQ(::symlink("elsewhere", native(at).constData()), 0);
    } else if (c.entry == Entry::Folder) {
      ASSERT_TRUE(QDir().mkdir(at));
      setAge(at, c.age, now);
    } else {
      writeAll(at, "0\r\n");
      if (c.entry == Entry::OtherUsersFile) {
        ASSERT_EQ(::chown(native(at).constData(), kNobody, kNobody), 0);
      }
      setAge(at, c.age, now);
    }
    if (c.removed) expected << at;
  }

  QStringList removed = removeStaleSaveFiles(path, now);
  removed.sort();
  expected.sort();
  EXPECT_EQ(removed, expected);
  for (const auto& c : cases) {
    if (c.entry == Entry::OtherUsersFile && !root) continue;
    EXPECT_EQ(pathKind(folder + QLatin1String(c.name)).kind == FileKind::Missing, c.removed) << c.name;
  }
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("elsewhere"))) << "the file a link leads to";
  if (!root) GTEST_SKIP() << "the row of another user's file needs root, to give a file to another user";
}

// The sweep finds what the writer leaves, whatever the file's name: one rule names them both.
// A name too long to take the mark whole is cut short, and never inside a character.
TEST(OptionsFilesTest, TheSweepRemovesWhatAKilledSaveOfAnyNameLeft) {
  const QString longName = QString(240, u'n') + QStringLiteral(".ini");
  const QString longLetters = QString(110, QChar(0x00DC)) + QStringLiteral(".ini");  // two bytes each: 224
  for (const QString& name : {QStringLiteral("vordan.ini"), longName, longLetters}) {
    SCOPED_TRACE(name.toStdString());
    QTemporaryDir dir;
    const QString path = dir.path() + u'/' + name;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A save that ends before its file takes the name leaves the temporary file as it is.
    FileCalls killedBeforeTheRename = FileCalls::system();
    killedBeforeTheRename.rename = [](int, const char*, const char*) { return 0; };
    ASSERT_EQ(writeFileSafely(path, kUsers, InPlace::Never, killedBeforeTheRename), std::nullopt);
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1);
    EXPECT_LE(QFile::encodeName(left[0]).size(), NAME_MAX);
    EXPECT_TRUE(isTemporaryNameOf(left[0], name)) << left[0].toStdString();
    EXPECT_FALSE(left[0].contains(QChar::ReplacementCharacter));
    setAge(dir.path() + u'/' + left[0], 120, now);
    EXPECT_EQ(removeStaleSaveFiles(path, now), QStringList{dir.path() + u'/' + left[0]});
  }
}

// Start-up clears them away where the options are saved, and an installed copy leaves its own
// folder alone there too.
TEST(OptionsFilesTest, StartUpClearsAwayWhatAKilledSaveLeftWhereTheOptionsAreSaved) {
  for (const bool installed : {false, true}) {
    SCOPED_TRACE(installed ? "installed" : "portable");
    resetGlobals();
    TempFolder program;
    QTemporaryDir home;
    const QString userFolder = home.path() + QStringLiteral("/.config/Quillbee/");
    ASSERT_TRUE(QDir().mkpath(userFolder));
    ScopedEnv homeVar("HOME", native(home.path()).constData());
    ScopedEnv configVar("XDG_CONFIG_HOME", nullptr);
    if (installed) program.write(QLatin1String(kInstalledMarkerName), "");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString& folder : {program.path(), userFolder}) {
      writeAll(folder + QStringLiteral("vordan.ini"), kUsers);
      writeAll(folder + QStringLiteral(".vordan.ini.quillbee-save-KiLlEd"), "1\r\n3,");
      setAge(folder + QStringLiteral(".vordan.ini.quillbee-save-KiLlEd"), 600, now);
    }
    ReadSettings();
    EXPECT_EQ(gStudyFactor, 7);
    EXPECT_EQ(QFileInfo::exists(program.file(QStringLiteral(".vordan.ini.quillbee-save-KiLlEd"))), installed);
    EXPECT_EQ(QFileInfo::exists(userFolder + QStringLiteral(".vordan.ini.quillbee-save-KiLlEd")), !installed);
  }
  resetGlobals();
}
