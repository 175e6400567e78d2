// The one writer of the program's files: every failure it can see keeps the old file and leaves
// nothing behind. The system calls it makes are replaced by ones that fail, so the whole table
// runs as any user; the tests of a really full or read-only disk are those of the options and the
// worksheet.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/RegularFile.h"
#include "core/base/SafeWrite.h"
#include "support/TempFolder.h"

using namespace quillbee;
using namespace quillbee::test;
using Kind = WriteFailure::Kind;

namespace {

const QByteArray kOld("the old file, as it was\n");
const QByteArray kNew("the new content, written whole and then put in place\n");

QByteArray native(const QString& path) { return QFile::encodeName(path); }

mode_t modeOf(const QString& path) {
  struct stat st {};
  return ::stat(native(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

ino_t inodeOf(const QString& path) {
  struct stat st {};
  return ::stat(native(path).constData(), &st) == 0 ? st.st_ino : 0;
}

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// One system call of the writer that fails: `times` times (-1: every time) with `error`, after
// `after` calls of it that went through. A write that fails with error 0 writes nothing and says
// so; a failing close still closes.
struct Fault {
  enum class Call { None, Open, Write, Fsync, Close, Rename };
  Call call = Call::None;
  int error = 0;
  int times = 1;
  int after = 0;
};

// The calls the writer made, in order: "open", "write", "fsync file", "fsync folder", "close",
// "rename"; and the name it gave the temporary file.
struct CallLog {
  std::vector<std::string> calls;
  QString temporary;
};

FileCalls faulty(const Fault& fault, CallLog* log) {
  const FileCalls real = FileCalls::system();
  auto seen = std::make_shared<int>(0);
  auto failed = std::make_shared<int>(0);
  auto fails = [fault, seen, failed](Fault::Call call) {
    if (call != fault.call) return false;
    if ((*seen)++ < fault.after) return false;
    if (fault.times >= 0 && *failed >= fault.times) return false;
    ++*failed;
    return true;
  };
  FileCalls calls;
  calls.open = [=](const char* path, int flags, mode_t mode) {
    log->calls.push_back("open");
    log->temporary = QFile::decodeName(path);
    if (fails(Fault::Call::Open)) {
      errno = fault.error;
      return -1;
    }
    return real.open(path, flags, mode);
  };
  calls.write = [=](int fd, const void* bytes, std::size_t count) -> ssize_t {
    log->calls.push_back("write");
    if (fails(Fault::Call::Write)) {
      errno = fault.error;
      return fault.error == 0 ? 0 : -1;
    }
    return real.write(fd, bytes, count);
  };
  calls.fsync = [=](int fd) {
    struct stat st {};
    ::fstat(fd, &st);
    log->calls.push_back(S_ISDIR(st.st_mode) ? "fsync folder" : "fsync file");
    if (fails(Fault::Call::Fsync)) {
      errno = fault.error;
      return -1;
    }
    return real.fsync(fd);
  };
  calls.close = [=](int fd) {
    log->calls.push_back("close");
    const int closed = real.close(fd);
    if (fails(Fault::Call::Close)) {
      errno = fault.error;
      return -1;
    }
    return closed;
  };
  calls.rename = [=](const char* from, const char* to) {
    log->calls.push_back("rename");
    if (fails(Fault::Call::Rename)) {
      errno = fault.error;
      return -1;
    }
    return real.rename(from, to);
  };
  return calls;
}

// Writes in small steps, so a failure can come after part of the content was written.
FileCalls inSmallSteps(FileCalls calls) {
  auto write = calls.write;
  calls.write = [write](int fd, const void* bytes, std::size_t count) {
    return write(fd, bytes, std::min<std::size_t>(count, 8));
  };
  return calls;
}

}  // namespace

TEST(SafeWriteTest, TheNewFileIsWrittenBesideItsPlaceThenRenamedAndTheFolderFlushed) {
  TempFolder folder;
  const QString path = folder.file(QStringLiteral("vordan.ini"));
  CallLog log;
  ASSERT_EQ(writeFileSafely(path, kOld, InPlace::Never, faulty({}, &log)), std::nullopt);
  EXPECT_EQ(folder.read(QStringLiteral("vordan.ini")), kOld);
  EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("vordan.ini")});

  // Replaced: same permissions, every step in order, the folder flushed once the name is in it.
  ASSERT_EQ(::chmod(native(path).constData(), 0640), 0);
  log = {};
  ASSERT_EQ(writeFileSafely(path, kNew, InPlace::WithPutBackOnly, faulty({}, &log)), std::nullopt);
  EXPECT_EQ(folder.read(QStringLiteral("vordan.ini")), kNew);
  EXPECT_EQ(modeOf(path), 0640u);
  EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("vordan.ini")});
  EXPECT_EQ(log.calls,
            (std::vector<std::string>{"open", "write", "fsync file", "close", "rename", "fsync folder", "close"}));
  // Hidden beside the file, with the program's mark: no user names a file so.
  const QFileInfo temporary(log.temporary);
  EXPECT_EQ(temporary.absolutePath() + u'/', folder.path());
  EXPECT_TRUE(temporary.fileName().startsWith(QStringLiteral(".vordan.ini.quillbee-save-")))
      << log.temporary.toStdString();
  EXPECT_EQ(temporary.fileName().size(), QStringLiteral(".vordan.ini.quillbee-save-").size() + 6)
      << log.temporary.toStdString();
  EXPECT_EQ(temporaryNamePrefix(QStringLiteral("vordan.ini")), QStringLiteral(".vordan.ini.quillbee-save-"));

  // A link is followed: the file it leads to is replaced, keeping its permissions, and the link
  // stays a link.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("real")));
  folder.write(QStringLiteral("real/options.txt"), kOld);
  ASSERT_EQ(::chmod(native(folder.file(QStringLiteral("real/options.txt"))).constData(), 0604), 0);
  const QString link = folder.file(QStringLiteral("link.ini"));
  ASSERT_EQ(::symlink("real/options.txt", native(link).constData()), 0);
  ASSERT_EQ(writeFileSafely(link, kNew), std::nullopt);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(folder.read(QStringLiteral("real/options.txt")), kNew);
  EXPECT_EQ(modeOf(folder.file(QStringLiteral("real/options.txt"))), 0604u);
  EXPECT_EQ(entries(folder.file(QStringLiteral("real"))), QStringList{QStringLiteral("options.txt")});
}

// Each failure the writer can see, over an old file and where there was none: the old file stays
// byte for byte with its permissions, nothing is left in the folder, and the kind is the one the
// caller words.
TEST(SafeWriteTest, EveryFailureKeepsTheOldFileLeavesNothingBehindAndSaysWhichKind) {
  using Call = Fault::Call;
  const struct {
    const char* name;
    Fault fault;
    bool smallSteps;
    InPlace inPlace;
    std::optional<Kind> kind;  // nullopt: the file is written after all
    int error;
  } cases[] = {
      {"write: no room left", {Call::Write, ENOSPC}, false, InPlace::WithPutBackOnly, Kind::DiskFull, ENOSPC},
      {"write: the user's share used up", {Call::Write, EDQUOT}, false, InPlace::Never, Kind::DiskFull, EDQUOT},
      {"write: a disk error", {Call::Write, EIO}, false, InPlace::WithPutBackOnly, Kind::Other, EIO},
      {"write: larger than the limit", {Call::Write, EFBIG}, false, InPlace::WithPutBackOnly, Kind::TooLarge, EFBIG},
      {"write: no room after a few bytes", {Call::Write, ENOSPC, 1, 2}, true, InPlace::Never, Kind::DiskFull, ENOSPC},
      {"write: the limit after a few bytes",
       {Call::Write, EFBIG, -1, 3},
       true,
       InPlace::WithPutBackOnly,
       Kind::TooLarge,
       EFBIG},
      {"write: nothing taken", {Call::Write, 0}, false, InPlace::Never, Kind::Other, EIO},
      {"write: interrupted, then taken", {Call::Write, EINTR, 3}, true, InPlace::Never, std::nullopt, 0},
      {"fsync: a disk error", {Call::Fsync, EIO}, false, InPlace::WithPutBackOnly, Kind::Other, EIO},
      {"fsync: no room left", {Call::Fsync, ENOSPC}, false, InPlace::Never, Kind::DiskFull, ENOSPC},
      {"close: a disk error", {Call::Close, EIO}, false, InPlace::WithPutBackOnly, Kind::Other, EIO},
      {"close: the user's share used up", {Call::Close, EDQUOT}, false, InPlace::Never, Kind::DiskFull, EDQUOT},
      {"rename: a disk error", {Call::Rename, EIO}, false, InPlace::WithPutBackOnly, Kind::Other, EIO},
      {"rename: no room left", {Call::Rename, ENOSPC}, false, InPlace::Never, Kind::DiskFull, ENOSPC},
      {"rename: not allowed", {Call::Rename, EPERM}, false, InPlace::WithPutBackOnly, Kind::NotAllowed, EPERM},
      // A disk with no room for one file more is never a reason to write over the old one.
      {"create: no room left", {Call::Open, ENOSPC}, false, InPlace::WithPutBackOnly, Kind::DiskFull, ENOSPC},
      {"create: the user's share used up",
       {Call::Open, EDQUOT},
       false,
       InPlace::WithPutBackOnly,
       Kind::DiskFull,
       EDQUOT},
      {"create: no folder", {Call::Open, ENOENT}, false, InPlace::WithPutBackOnly, Kind::NoFolder, ENOENT},
      {"create: not allowed", {Call::Open, EACCES}, false, InPlace::Never, Kind::NotAllowed, EACCES},
      {"create: a disk that can only be read", {Call::Open, EROFS}, false, InPlace::Never, Kind::ReadOnly, EROFS},
  };
  for (const bool oldFile : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (oldFile ? ", over an old file" : ", no old file"));
      TempFolder folder;
      const QString path = folder.file(QStringLiteral("sheet.pdf"));
      if (oldFile) {
        folder.write(QStringLiteral("sheet.pdf"), kOld);
        ASSERT_EQ(::chmod(native(path).constData(), 0640), 0);
      }
      const QStringList before = entries(folder.path());
      CallLog log;
      FileCalls calls = faulty(c.fault, &log);
      if (c.smallSteps) calls = inSmallSteps(calls);

      const std::optional<WriteFailure> failure = writeFileSafely(path, kNew, c.inPlace, calls);
      if (!c.kind) {
        EXPECT_EQ(failure, std::nullopt);
        EXPECT_EQ(folder.read(QStringLiteral("sheet.pdf")), kNew);
        EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("sheet.pdf")});
        continue;
      }
      ASSERT_TRUE(failure.has_value());
      EXPECT_EQ(failure->kind, *c.kind);
      EXPECT_EQ(failure->error, c.error);
      EXPECT_FALSE(failure->systemText.isEmpty());
      EXPECT_FALSE(failure->theFileItself);
      EXPECT_FALSE(failure->oldFileDamaged);
      EXPECT_EQ(entries(folder.path()), before) << "nothing is left behind";
      if (oldFile) {
        EXPECT_EQ(folder.read(QStringLiteral("sheet.pdf")), kOld);
        EXPECT_EQ(modeOf(path), 0640u);
      }
    }
  }
}

// Only where the folder refuses a new file while the file itself may be written, and only when
// asked (the options are; a PDF is not), is the file rewritten in place; when that fails, the old
// content goes back.
TEST(SafeWriteTest, AFolderThatRefusesANewFileLetsOnlyAWritableFileBeRewrittenInPlace) {
  using Call = Fault::Call;
  const struct {
    const char* name;
    int refusal;  // how the folder refuses the temporary file
    Fault then;   // a further failure, in place
    std::optional<Kind> kind;
    QByteArray content;  // what the file holds afterwards
    bool damaged;
  } cases[] = {
      {"not allowed", EACCES, {}, std::nullopt, kNew, false},
      {"not permitted", EPERM, {}, std::nullopt, kNew, false},
      {"no room left, then", EACCES, {Call::Write, ENOSPC}, Kind::DiskFull, kOld, false},
      {"the limit, then", EACCES, {Call::Write, EFBIG, 1, 2}, Kind::TooLarge, kOld, false},
      {"a disk error at the flush, then", EPERM, {Call::Fsync, EIO}, Kind::Other, kOld, false},
      {"a disk error at the close, then", EACCES, {Call::Close, EIO}, Kind::Other, kOld, false},
      {"the limit, even for the old content", EACCES, {Call::Write, EFBIG, -1}, Kind::TooLarge, QByteArray(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("vordan.ini"));
    folder.write(QStringLiteral("vordan.ini"), kOld);
    ASSERT_EQ(::chmod(native(path).constData(), 0640), 0);
    const ino_t inode = inodeOf(path);
    CallLog log;
    FileCalls calls = inSmallSteps(faulty(c.then, &log));
    calls.open = [&c](const char*, int, mode_t) {
      errno = c.refusal;
      return -1;
    };

    const std::optional<WriteFailure> failure = writeFileSafely(path, kNew, InPlace::WithPutBackOnly, calls);
    EXPECT_EQ(failure.has_value(), c.kind.has_value());
    if (failure && c.kind) {
      EXPECT_EQ(failure->kind, *c.kind);
      EXPECT_EQ(failure->oldFileDamaged, c.damaged);
    }
    EXPECT_EQ(folder.read(QStringLiteral("vordan.ini")), c.content);
    EXPECT_EQ(inodeOf(path), inode) << "rewritten in place";
    EXPECT_EQ(modeOf(path), 0640u);
    EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("vordan.ini")});

    // Without being asked, or with no old file to rewrite, the save fails and writes nothing.
    folder.write(QStringLiteral("vordan.ini"), kOld);
    const std::optional<WriteFailure> refused = writeFileSafely(path, kNew, InPlace::Never, calls);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->kind, Kind::NotAllowed);
    EXPECT_EQ(folder.read(QStringLiteral("vordan.ini")), kOld);
    ASSERT_TRUE(QFile::remove(path));
    const std::optional<WriteFailure> nothing = writeFileSafely(path, kNew, InPlace::WithPutBackOnly, calls);
    ASSERT_TRUE(nothing.has_value());
    EXPECT_EQ(nothing->kind, Kind::NotAllowed);
    EXPECT_TRUE(entries(folder.path()).isEmpty());
  }
}

// A name that belongs to something other than a file, or a link that leads nowhere, is refused
// and left as it is; nothing is made beside it.
TEST(SafeWriteTest, APathThatIsNoFileIsRefusedAndLeftAsItIs) {
  const struct {
    const char* name;
    int (*make)(const char* at);
    FileKind kind;
  } cases[] = {
      {"folder", [](const char* at) { return ::mkdir(at, 0755); }, FileKind::Folder},
      {"named pipe", [](const char* at) { return ::mkfifo(at, 0644); }, FileKind::Pipe},
      {"broken link", [](const char* at) { return ::symlink("nowhere", at); }, FileKind::Missing},
      {"link to a folder", [](const char* at) { return ::symlink("/tmp", at); }, FileKind::Folder},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(c.make(native(path).constData()), 0);
    const QStringList before = entries(folder.path());
    const std::optional<WriteFailure> failure = writeFileSafely(path, kNew, InPlace::WithPutBackOnly);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, Kind::NotAFile);
    EXPECT_EQ(pathKind(path).kind, c.kind);
    EXPECT_EQ(entries(folder.path()), before);
  }
}
