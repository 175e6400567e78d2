// Where the options live: beside a program whose folder takes the save, in the user's
// configuration folder for an installed one.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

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
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(content), content.size());
}

const QByteArray kShipped("0\r\n3,1\r\n0,0,1,0,-1\r\n0,4,1000\r\n");  // study factor 1
const QByteArray kUsers("1\r\n3,7\r\n0,0,1,0,-1\r\n2,10,1000\r\n");   // study factor 7

// What a run saves after reading `read`: the same values with the study factor 5.
QByteArray savedAfter(const QByteArray& read) {
  Settings s = parseSettings(read);
  s.studyFactor = 5;
  return serializeSettings(s);
}

// Start-up reads the options, the study factor 5 is chosen, and Exit saves them, in a process
// without the rights of root, so that folders without write permission stay so. Gives 0 when the
// factor read and the outcome of the save are as expected (see kOutcomes).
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

TEST(OptionsFilesTest, APortableCopyKeepsItsFileAnInstalledOneUsesTheUsersFolder) {
  const QString program = QStringLiteral("/opt/q/");
  const QString user = QStringLiteral("/home/ann/.config/Quillbee/");
  const QString beside = program + QStringLiteral("vordan.ini");
  const QString users = user + QStringLiteral("vordan.ini");
  const struct {
    bool programTakesSave;
    QString userFolder;
    bool userFileExists;
    OptionsFiles expected;
  } cases[] = {
      {true, user, true, {beside, beside, false}},  // an earlier installed run's file is not looked at
      {true, user, false, {beside, beside, false}},
      {false, user, false, {beside, users, true}},  // the first run of an installed program
      {false, user, true, {users, users, true}},
      {false, QString(), false, {beside, beside, false}},  // no home at all: as before
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.programTakesSave << " " << c.userFolder.toStdString() << " "
                                    << c.userFileExists);
    EXPECT_EQ(chooseOptionsFiles(program, c.programTakesSave, c.userFolder, c.userFileExists), c.expected);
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

// The real start-up read and Exit save, with a program folder and a home on disk.
TEST(OptionsFilesTest, StartUpReadsAndExitSavesWhereTheOptionsLive) {
  enum class Saved { Beside, InUserFolder, Nowhere };
  enum class Block { None, FileInTheWay, HomeNotWritable };
  const struct {
    const char* name;
    mode_t programFolder;
    mode_t programFile;
    const char* userFile;  // ~/.config/Quillbee/vordan.ini before the run
    Block block;
    int factorRead;
    Saved saved;
    const char* reason;
  } cases[] = {
      {"portable copy", 0777, 0666, kUsers.constData(), Block::None, 1, Saved::Beside, ""},
      // A file locked against saving, in a folder that is not: a portable copy, whose save fails.
      {"portable copy whose file is locked", 0777, 0644, nullptr, Block::None, 1, Saved::Nowhere,
       "not allowed to change that file"},
      {"portable copy whose folder is locked but its file is not", 0555, 0666, nullptr, Block::None, 1, Saved::Beside,
       ""},
      {"installed, first run", 0555, 0644, nullptr, Block::None, 1, Saved::InUserFolder, ""},
      {"installed, saved before", 0555, 0644, kUsers.constData(), Block::None, 7, Saved::InUserFolder, ""},
      {"installed, a file where the folder should be", 0555, 0644, nullptr, Block::FileInTheWay, 1, Saved::Nowhere,
       "a file is in its way"},
      {"installed, a home that cannot be written", 0555, 0644, nullptr, Block::HomeNotWritable, 1, Saved::Nowhere,
       "not allowed to make the folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetGlobals();
    TempFolder program;
    QTemporaryDir homeDir;
    const QString home = homeDir.path();
    const QString beside = program.file(QStringLiteral("vordan.ini"));
    const QString userFolder = home + QStringLiteral("/.config/Quillbee");
    const QString users = userFolder + QStringLiteral("/vordan.ini");
    program.write(QStringLiteral("vordan.ini"), kShipped);
    ASSERT_EQ(::chmod(native(beside).constData(), c.programFile), 0);
    ASSERT_EQ(::chmod(native(program.path()).constData(), c.programFolder), 0);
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

    const QString failure = c.saved != Saved::Nowhere ? QString() : c.block == Block::None ? beside : users;
    EXPECT_EQ(readPickAndSave(c.factorRead, failure, QLatin1String(c.reason)), 0) << kOutcomes;

    const QByteArray read = c.factorRead == 7 ? kUsers : kShipped;
    EXPECT_EQ(readAll(beside), c.saved == Saved::Beside ? savedAfter(read) : kShipped);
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

// Root may write any folder, but not on a disk that can only be read: such a program folder is
// an installed one too.
TEST(OptionsFilesTest, AProgramOnADiskThatCanOnlyBeReadSavesInTheUsersFolder) {
  resetGlobals();
  TempFolder program;
  TmpfsMount disk(program.path(), QStringLiteral("size=64k"));
  if (!disk.ok() && geteuid() != 0) GTEST_SKIP() << "needs a small tmpfs of its own: " << disk.why().toStdString();
  ASSERT_TRUE(disk.ok()) << disk.why().toStdString();
  program.write(QStringLiteral("vordan.ini"), kShipped);
  ASSERT_TRUE(disk.remountReadOnly());
  EXPECT_FALSE(programFolderTakesSave(program.path()));
  QTemporaryDir home;
  ScopedEnv homeVar("HOME", native(home.path()).constData());
  ScopedEnv configVar("XDG_CONFIG_HOME", nullptr);

  ReadSettings();
  EXPECT_EQ(gStudyFactor, 1);
  gStudyFactor = 5;
  EXPECT_EQ(WriteSettings(), std::nullopt);
  EXPECT_EQ(readAll(home.path() + QStringLiteral("/.config/Quillbee/vordan.ini")), savedAfter(kShipped));
  EXPECT_EQ(program.read(QStringLiteral("vordan.ini")), kShipped);
  resetGlobals();
}
