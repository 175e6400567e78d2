// The settings file on disk: odd paths, full disks and folders that cannot be written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <functional>

#include "core/base/RegularFile.h"
#include "core/options/Settings.h"
#include "support/Processes.h"
#include "support/TempFolder.h"
#include "support/TmpfsMount.h"

using namespace quillbee;
using namespace quillbee::test;

namespace {

const QByteArray kOld("1\r\n3,7\r\n0,0,1,0,-1\r\n2,10,1000\r\n");

Settings changed() {
  Settings s = parseSettings(kOld);
  s.mode = 0;
  s.studyFactor = 2;
  return s;
}

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// A message for a parent: the file named once, what went wrong, and that the options were not
// saved.
::testing::AssertionResult saysWhy(const std::optional<QString>& message, const QString& path, const QString& reason,
                                   const QString& previous) {
  if (!message) return ::testing::AssertionFailure() << "the save should have failed";
  const QString& m = *message;
  if (m.count(path) != 1 || !m.contains(reason) || !m.contains(QStringLiteral("have not been saved")) ||
      !m.contains(previous)) {
    return ::testing::AssertionFailure() << m.toStdString();
  }
  return ::testing::AssertionSuccess();
}

// The files a failed save must not leave behind, such as a half-written temporary file.
QStringList leftovers(const QString& folder) {
  return QDir(folder).entryList(QStringList{QStringLiteral("vordan.ini?*"), QStringLiteral(".vordan.ini*")},
                                QDir::Files | QDir::Hidden);
}

}  // namespace

TEST(SettingsFileTest, AFileSavedWithAByteOrderMarkKeepsItsFirstValue) {
  TempFolder folder;
  folder.write(QStringLiteral("vordan.ini"), "\xEF\xBB\xBF" + kOld);
  EXPECT_EQ(readSettingsFile(folder.file(QStringLiteral("vordan.ini"))), parseSettings(kOld));
  EXPECT_EQ(parseSettings("\xEF\xBB\xBF"
                          "1 3 7 0 0 1 0 -1 2 10 1000")
                .mode,
            1);
  // Only a mark at the very start is skipped; anywhere else it spoils its value.
  EXPECT_EQ(parseSettings("1 \xEF\xBB\xBF"
                          "3 7 0 0 1 0 -1 2 10 1000")
                .studyType,
            defaultSettings().studyType);
}

TEST(SettingsFileTest, ALinkToAFileIsFollowedAndStaysALink) {
  TempFolder folder;
  QDir(folder.path()).mkdir(QStringLiteral("real"));
  folder.write(QStringLiteral("real/options.txt"), kOld);
  const QString path = folder.file(QStringLiteral("vordan.ini"));
  ASSERT_EQ(::symlink("real/options.txt", native(path).constData()), 0);

  EXPECT_EQ(readSettingsFile(path), parseSettings(kOld));
  EXPECT_EQ(writeSettingsFile(path, changed()), std::nullopt);
  EXPECT_TRUE(QFileInfo(path).isSymLink());
  EXPECT_EQ(folder.read(QStringLiteral("real/options.txt")), serializeSettings(changed()));
}

// vordan.ini that is not a regular file, nor a link to one: never read (a pipe must not hold up
// the start), never replaced (a device must not become a text file), and the message says why.
TEST(SettingsFileTest, APathThatIsNoFileIsNeitherReadNorReplaced) {
  const bool root = geteuid() == 0;  // only root makes device nodes
  struct Case {
    const char* name;
    std::function<int(const QString& folder, const QByteArray& ini)> make;
    const char* reason;
  };
  auto node = [](const QByteArray& at) { return ::mknod(at.constData(), S_IFCHR | 0666, makedev(1, 3)); };
  const Case cases[] = {
      {"folder", [](const QString&, const QByteArray& ini) { return ::mkdir(ini.constData(), 0755); },
       "It is a folder, not a file."},
      {"named pipe", [](const QString&, const QByteArray& ini) { return ::mkfifo(ini.constData(), 0666); },
       "It is a named pipe, not a file."},
      {"device", [&](const QString&, const QByteArray& ini) { return node(ini); }, "It is a device, not a file."},
      {"link to a folder",
       [](const QString& f, const QByteArray& ini) {
         return ::mkdir(native(f + QStringLiteral("target")).constData(), 0755) | ::symlink("target", ini.constData());
       },
       "It is a link to a folder, not to a file."},
      {"link to a named pipe",
       [](const QString& f, const QByteArray& ini) {
         return ::mkfifo(native(f + QStringLiteral("target")).constData(), 0666) | ::symlink("target", ini.constData());
       },
       "It is a link to a named pipe, not to a file."},
      {"link to a device",
       [&](const QString& f, const QByteArray& ini) {
         return node(native(f + QStringLiteral("target"))) | ::symlink("target", ini.constData());
       },
       "It is a link to a device, not to a file."},
      {"broken link", [](const QString&, const QByteArray& ini) { return ::symlink("target", ini.constData()); },
       "It is a link to a file that does not exist."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!root && QByteArray(c.name).contains("device")) continue;
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("vordan.ini"));
    ASSERT_EQ(c.make(folder.path(), native(path)), 0);
    const PathKind before = pathKind(path);
    const PathKind targetBefore = pathKind(folder.file(QStringLiteral("target")));

    // In a child process with a time limit, so a read that waits on a pipe fails the test.
    const int code = runInChild(
        [&] {
          if (!(readSettingsFile(path) == defaultSettings())) return 2;
          const auto message = writeSettingsFile(path, changed());
          if (!message) return 3;
          return saysWhy(message, path, QLatin1String(c.reason), QStringLiteral("It has been left as it is.")) ? 0 : 4;
        },
        10);
    EXPECT_NE(code, -1) << "reading or saving hung or crashed";
    EXPECT_NE(code, 2) << "the settings were read from it";
    EXPECT_NE(code, 3) << "the save reported success";
    EXPECT_NE(code, 4) << "the message does not name the file once, or does not say why";
    const PathKind after = pathKind(path);
    const PathKind targetAfter = pathKind(folder.file(QStringLiteral("target")));
    EXPECT_EQ(after.kind, before.kind);
    EXPECT_EQ(after.link, before.link);
    EXPECT_EQ(targetAfter.kind, targetBefore.kind);
    EXPECT_TRUE(leftovers(folder.path()).isEmpty()) << leftovers(folder.path()).join(u' ').toStdString();
  }
}

// A disk that is really full: no byte more fits (the write fails when it is flushed), or no file
// more can be made (the temporary file cannot be created).
TEST(SettingsFileTest, OnAFullDiskTheOldFileStaysByteForByteAndTheMessageSaysSo) {
  const struct {
    const char* name;
    const char* options;
    bool bytes;
  } cases[] = {{"no room for a byte", "size=64k", true}, {"no room for a file", "size=1m,nr_inodes=8", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const QString disk = folder.file(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkdir(disk));
    TmpfsMount mount(disk, QLatin1String(c.options));
    if (!mount.ok() && geteuid() != 0) GTEST_SKIP() << "needs a small tmpfs of its own: " << mount.why().toStdString();
    ASSERT_TRUE(mount.ok()) << mount.why().toStdString();
    const QString path = disk + QStringLiteral("/vordan.ini");
    folder.write(QStringLiteral("disk/vordan.ini"), kOld);
    ASSERT_TRUE(c.bytes ? mount.fillBytes() : mount.fillFiles());

    EXPECT_TRUE(saysWhy(writeSettingsFile(path, changed()), path, QStringLiteral("There is no room left on the disk."),
                        QStringLiteral("The previous file is unchanged.")));
    EXPECT_EQ(folder.read(QStringLiteral("disk/vordan.ini")), kOld);
    EXPECT_TRUE(leftovers(disk).isEmpty()) << leftovers(disk).join(u' ').toStdString();

    // Without a previous file the message says that there was none.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(c.bytes ? mount.fillBytes() : mount.fillFiles());  // the room just freed
    EXPECT_TRUE(saysWhy(writeSettingsFile(path, changed()), path, QStringLiteral("There is no room left on the disk."),
                        QStringLiteral("There was no previous file")));
    EXPECT_FALSE(QFileInfo::exists(path));
  }
}

// A folder that cannot be written, holding a file that can: the file is rewritten in place, and
// put back as it was when that fails.
TEST(SettingsFileTest, AFileThatCanBeWrittenInAFolderThatCannotIsRewrittenInPlace) {
  TempFolder folder;
  const QString path = folder.file(QStringLiteral("vordan.ini"));
  auto prepare = [&] {
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    folder.write(QStringLiteral("vordan.ini"), kOld);
    ASSERT_EQ(::chmod(native(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(native(folder.path()).constData(), 0555), 0);
  };

  prepare();
  const int saved = runUnprivileged([&] { return writeSettingsFile(path, changed()) ? 1 : 0; });
  EXPECT_EQ(saved, 0) << "the save should have written the file in place";
  EXPECT_EQ(folder.read(QStringLiteral("vordan.ini")), serializeSettings(changed()));

  // The in-place write fails half-way (the file may not grow beyond 28 bytes; the new content
  // has 30): the old content is written back.
  const QByteArray shortOld("1 3 7 0 0 1 0 -1 2 10 1000");
  ASSERT_LT(shortOld.size(), 28);
  prepare();
  folder.write(QStringLiteral("vordan.ini"), shortOld);
  const int failed = runUnprivileged([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{28, 28};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 9;
    return saysWhy(writeSettingsFile(path, changed()), path,
                   QStringLiteral("The file would be larger than the system allows."),
                   QStringLiteral("The previous file is unchanged."))
               ? 0
               : 1;
  });
  EXPECT_EQ(failed, 0) << "the save should fail, say why and put the old file back";
  EXPECT_EQ(folder.read(QStringLiteral("vordan.ini")), shortOld);

  // No file may grow at all (ulimit -f 0): not a byte of the old file is lost, and the message
  // says so.
  prepare();
  const int none = runUnprivileged([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{0, 0};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 9;
    return saysWhy(writeSettingsFile(path, changed()), path,
                   QStringLiteral("The file would be larger than the system allows."),
                   QStringLiteral("The previous file is unchanged."))
               ? 0
               : 1;
  });
  EXPECT_EQ(none, 0) << "the save should fail, say why and say that the old file is unchanged";
  EXPECT_EQ(folder.read(QStringLiteral("vordan.ini")), kOld);
  QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A copy of the program in a folder another user owns: that user makes vordan.ini a link to a
// private file of root's. Root's Exit does not write through it: the message says why, and the
// link and root's file stay as they were.
TEST(SettingsFileTest, ALinkAnotherUserMadeIsNotFollowedAndBothFilesStay) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to give a folder and a link to another user";
  TempFolder folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("copy")));
  const QString copy = folder.file(QStringLiteral("copy"));
  ASSERT_EQ(::chown(native(copy).constData(), kNobody, kNobody), 0);
  const QString secret = folder.file(QStringLiteral("secret"));
  const QByteArray secretText("root's own, not for anyone else\n");
  folder.write(QStringLiteral("secret"), secretText);
  ASSERT_EQ(::chmod(native(secret).constData(), 0600), 0);
  const QString path = copy + QStringLiteral("/vordan.ini");
  ASSERT_EQ(::symlink(native(secret).constData(), native(path).constData()), 0);
  ASSERT_EQ(::lchown(native(path).constData(), kNobody, kNobody), 0);

  EXPECT_TRUE(saysWhy(writeSettingsFile(path, changed()), path, QStringLiteral("It is a link that another user made"),
                      QStringLiteral("It has been left as it is.")));
  EXPECT_EQ(folder.read(QStringLiteral("secret")), secretText);
  struct stat st {};
  ASSERT_EQ(::stat(native(secret).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_TRUE(QFileInfo(path).isSymLink());
  EXPECT_EQ(QFileInfo(path).symLinkTarget(), secret);
  EXPECT_TRUE(leftovers(copy).isEmpty()) << leftovers(copy).join(u' ').toStdString();
}
