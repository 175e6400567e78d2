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
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/RegularFile.h"
#include "core/base/SafeWrite.h"
#include "core/options/Settings.h"
#include "support/Processes.h"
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
  enum class Call { None, Open, Write, Lseek, Ftruncate, Fsync, Close, Rename };
  Call call = Call::None;
  int error = 0;
  int times = 1;
  int after = 0;
  bool lies = false;  // a write that fails this way writes a byte less than it says
};

// The calls the writer made, in order: "open" (the temporary file), "open in place", "write",
// "lseek", "ftruncate", "fsync file", "fsync folder", "close", "rename"; and the name it gave the
// temporary file.
struct CallLog {
  std::vector<std::string> calls;
  QString temporary;
};

// The process ends (SIGKILL) at the `nth` call named `call` in the log, just before it is made or
// just after it has returned.
struct Kill {
  std::string call;
  int nth = 0;
  bool after = false;
};

// Records a call of the writer as it begins, and ends the process where `kill` says.
class Step {
 public:
  Step(CallLog* log, std::string call, const Kill& kill) : log_(log), call_(std::move(call)), kill_(kill) {
    log_->calls.push_back(call_);
    if (!kill_.after) endIfDue();
  }
  template <typename T>
  T returns(T result) const {
    if (kill_.after) endIfDue();
    return result;
  }

 private:
  void endIfDue() const {
    if (kill_.call == call_ && std::count(log_->calls.begin(), log_->calls.end(), call_) == kill_.nth) {
      ::raise(SIGKILL);
    }
  }
  CallLog* log_;
  std::string call_;
  const Kill& kill_;
};

// With `refuseNewFiles` the folder refuses every new file with that error, as one this user may
// not write does.
FileCalls faulty(const Fault& fault, CallLog* log, int refuseNewFiles = 0, const Kill& kill = {}) {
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
  auto ending = std::make_shared<Kill>(kill);
  FileCalls calls;
  calls.open = [=](int folder, const char* name, int flags, mode_t mode) {
    const bool temporary = (flags & O_CREAT) != 0;
    const Step step(log, temporary ? "open" : "open in place", *ending);
    if (temporary) log->temporary = QFile::decodeName(name);
    if ((temporary && refuseNewFiles != 0) || fails(Fault::Call::Open)) {
      errno = temporary && refuseNewFiles != 0 ? refuseNewFiles : fault.error;
      return step.returns(-1);
    }
    return step.returns(real.open(folder, name, flags, mode));
  };
  calls.write = [=](int fd, const void* bytes, std::size_t count) -> ssize_t {
    const Step step(log, "write", *ending);
    if (fails(Fault::Call::Write)) {
      if (fault.lies) return real.write(fd, bytes, count - 1) < 0 ? -1 : static_cast<ssize_t>(count);
      errno = fault.error;
      return fault.error == 0 ? 0 : -1;
    }
    return step.returns(real.write(fd, bytes, count));
  };
  calls.lseek = [=](int fd, off_t offset, int whence) -> off_t {
    const Step step(log, "lseek", *ending);
    if (fails(Fault::Call::Lseek)) {
      errno = fault.error;
      return -1;
    }
    return step.returns(real.lseek(fd, offset, whence));
  };
  calls.ftruncate = [=](int fd, off_t length) {
    const Step step(log, "ftruncate", *ending);
    if (fails(Fault::Call::Ftruncate)) {
      errno = fault.error;
      return -1;
    }
    return step.returns(real.ftruncate(fd, length));
  };
  calls.fsync = [=](int fd) {
    struct stat st {};
    ::fstat(fd, &st);
    const Step step(log, S_ISDIR(st.st_mode) ? "fsync folder" : "fsync file", *ending);
    if (fails(Fault::Call::Fsync)) {
      errno = fault.error;
      return -1;
    }
    return step.returns(real.fsync(fd));
  };
  calls.close = [=](int fd) {
    const Step step(log, "close", *ending);
    const int closed = real.close(fd);
    if (fails(Fault::Call::Close)) {
      errno = fault.error;
      return -1;
    }
    return step.returns(closed);
  };
  calls.rename = [=](int folder, const char* from, const char* to) {
    const Step step(log, "rename", *ending);
    if (fails(Fault::Call::Rename)) {
      errno = fault.error;
      return -1;
    }
    return step.returns(real.rename(folder, from, to));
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
  // Made in the file's own folder, hidden, with the program's mark: no user names a file so.
  EXPECT_FALSE(log.temporary.contains(u'/')) << log.temporary.toStdString();
  EXPECT_TRUE(log.temporary.startsWith(QStringLiteral(".vordan.ini.quillbee-save-"))) << log.temporary.toStdString();
  EXPECT_EQ(log.temporary.size(), QStringLiteral(".vordan.ini.quillbee-save-").size() + 6)
      << log.temporary.toStdString();
  EXPECT_TRUE(isTemporaryNameOf(log.temporary, QStringLiteral("vordan.ini")));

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
      // Only the size of the closed file shows it.
      {"write: a byte less than it says", {Call::Write, 0, 1, 0, true}, false, InPlace::Never, Kind::Other, EIO},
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
// asked (the options are; a PDF is not), is the file rewritten in place: the new bytes over the
// old from the start, flushed, and only then the file cut to their length. When that fails, what
// it changed goes back; a failure before the first byte changes nothing at all. Over an old file
// shorter and one longer than the new content.
TEST(SafeWriteTest, AFolderThatRefusesANewFileLetsOnlyAWritableFileBeRewrittenInPlace) {
  using Call = Fault::Call;
  const QByteArray longOld = kOld.repeated(4);
  ASSERT_GT(longOld.size(), kNew.size());
  ASSERT_LT(kOld.size(), kNew.size());
  enum class After { New, Old, Mixed };  // Mixed: the first 16 new bytes over the old
  const struct {
    const char* name;
    int refusal;  // how the folder refuses the temporary file
    Fault then;   // a further failure, in place (writes go 8 bytes at a time)
    std::optional<Kind> kind;
    After after;
  } cases[] = {
      {"not allowed", EACCES, {}, std::nullopt, After::New},
      {"not permitted", EPERM, {}, std::nullopt, After::New},
      {"no room left, then", EACCES, {Call::Write, ENOSPC}, Kind::DiskFull, After::Old},
      {"the limit after a few bytes, then", EACCES, {Call::Write, EFBIG, 1, 2}, Kind::TooLarge, After::Old},
      // ulimit -f 0: not a byte may be written, so none of the old ones is lost.
      {"the limit from the first byte", EACCES, {Call::Write, EFBIG, -1}, Kind::TooLarge, After::Old},
      {"the limit after a few bytes, and for the bytes put back",
       EACCES,
       {Call::Write, EFBIG, -1, 2},
       Kind::TooLarge,
       After::Mixed},
      {"the position cannot be set, then", EACCES, {Call::Lseek, EIO}, Kind::Other, After::Old},
      {"a disk error at the flush, then", EPERM, {Call::Fsync, EIO}, Kind::Other, After::Old},
      {"the cut fails, then", EACCES, {Call::Ftruncate, EIO}, Kind::Other, After::Old},
      {"a disk error at the flush after the cut, then", EACCES, {Call::Fsync, EIO, 1, 1}, Kind::Other, After::Old},
      {"a disk error at the close, then", EACCES, {Call::Close, EIO}, Kind::Other, After::Old},
  };
  for (const QByteArray& old : {kOld, longOld}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name
                                      << (old.size() < kNew.size() ? ", a shorter old file" : ", a longer one"));
      TempFolder folder;
      const QString path = folder.file(QStringLiteral("vordan.ini"));
      folder.write(QStringLiteral("vordan.ini"), old);
      ASSERT_EQ(::chmod(native(path).constData(), 0640), 0);
      const ino_t inode = inodeOf(path);
      CallLog log;
      const FileCalls calls = inSmallSteps(faulty(c.then, &log, c.refusal));

      const std::optional<WriteFailure> failure = writeFileSafely(path, kNew, InPlace::WithPutBackOnly, calls);
      EXPECT_EQ(failure.has_value(), c.kind.has_value());
      if (failure && c.kind) {
        EXPECT_EQ(failure->kind, *c.kind);
        EXPECT_EQ(failure->oldFileDamaged, c.after == After::Mixed);
      }
      const QByteArray expected = c.after == After::New   ? kNew
                                  : c.after == After::Old ? old
                                                          : kNew.left(16) + old.mid(16);
      EXPECT_EQ(folder.read(QStringLiteral("vordan.ini")), expected);
      EXPECT_EQ(inodeOf(path), inode) << "rewritten in place";
      EXPECT_EQ(modeOf(path), 0640u);
      EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("vordan.ini")});

      // Without being asked, or with no old file to rewrite, the save fails and writes nothing.
      folder.write(QStringLiteral("vordan.ini"), old);
      const std::optional<WriteFailure> refused = writeFileSafely(path, kNew, InPlace::Never, calls);
      ASSERT_TRUE(refused.has_value());
      EXPECT_EQ(refused->kind, Kind::NotAllowed);
      EXPECT_EQ(folder.read(QStringLiteral("vordan.ini")), old);
      ASSERT_TRUE(QFile::remove(path));
      const std::optional<WriteFailure> nothing = writeFileSafely(path, kNew, InPlace::WithPutBackOnly, calls);
      ASSERT_TRUE(nothing.has_value());
      EXPECT_EQ(nothing->kind, Kind::NotAllowed);
      EXPECT_TRUE(entries(folder.path()).isEmpty());
    }
  }
}

// The process ends (SIGKILL) just before or just after any call of a rewrite in place: what the
// options' reader then takes from the file (its first eleven values) is the old options or the
// new ones, never a mixture and never nothing. The new options are the shorter, so a kill
// after they are written and before the cut leaves the old file's end behind them, after the
// CR LF that ends the writer's last line.
TEST(SafeWriteTest, AKillAtAnyCallOfARewriteInPlaceLeavesTheOldOptionsOrTheNew) {
  const QByteArray oldOptions("1\r\n3,7\r\n0,0,1,0,-1\r\n2,10,1000\r\n");
  const QByteArray newOptions = serializeSettings(Settings{});
  ASSERT_LT(newOptions.size(), oldOptions.size());
  ASSERT_NE(parseSettings(oldOptions), parseSettings(newOptions));
  ASSERT_TRUE(newOptions.endsWith("\r\n"));

  // Every call of the path, in order; the table below has a row before and after each.
  {
    TempFolder folder;
    folder.write(QStringLiteral("vordan.ini"), oldOptions);
    CallLog log;
    ASSERT_EQ(writeFileSafely(folder.file(QStringLiteral("vordan.ini")), newOptions, InPlace::WithPutBackOnly,
                              faulty({}, &log, EACCES)),
              std::nullopt);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"open", "open in place", "lseek", "write", "fsync file", "ftruncate",
                                                   "fsync file", "close"}));
  }
  enum class Reads { Old, New };
  const struct {
    const char* call;
    int nth;     // its first, second... call
    bool after;  // killed once it has returned
    Reads reads;
  } cases[] = {
      {"open", 1, false, Reads::Old},          {"open", 1, true, Reads::Old},
      {"open in place", 1, false, Reads::Old}, {"open in place", 1, true, Reads::Old},
      {"lseek", 1, false, Reads::Old},         {"lseek", 1, true, Reads::Old},
      {"write", 1, false, Reads::Old},         {"write", 1, true, Reads::New},
      {"fsync file", 1, false, Reads::New},    {"fsync file", 1, true, Reads::New},
      {"ftruncate", 1, false, Reads::New},     {"ftruncate", 1, true, Reads::New},
      {"fsync file", 2, false, Reads::New},    {"fsync file", 2, true, Reads::New},
      {"close", 1, false, Reads::New},         {"close", 1, true, Reads::New},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "killed " << (c.after ? "after" : "before") << " " << c.call << " #" << c.nth);
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("vordan.ini"));
    folder.write(QStringLiteral("vordan.ini"), oldOptions);
    const int code = runInChild(
        [&] {
          CallLog log;
          const FileCalls calls = faulty({}, &log, EACCES, Kill{c.call, c.nth, c.after});
          return writeFileSafely(path, newOptions, InPlace::WithPutBackOnly, calls) ? 1 : 0;
        },
        10);
    EXPECT_EQ(code, -1) << "the writer was not killed";
    const QByteArray file = folder.read(QStringLiteral("vordan.ini"));
    const QByteArray& wanted = c.reads == Reads::Old ? oldOptions : newOptions;
    EXPECT_EQ(parseSettings(file), parseSettings(wanted)) << file.toStdString();
    if (c.reads == Reads::Old) {
      EXPECT_EQ(file, oldOptions);
    } else {
      EXPECT_TRUE(file == newOptions || file == newOptions + oldOptions.mid(newOptions.size())) << file.toStdString();
    }
    EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("vordan.ini")});
  }
}

// A link is followed only when it is the user's own (or root's) and stands in a folder of theirs
// that no other user may change, or whose sticky bit keeps others from replacing it: any other
// could have been made, or put in its place, by another user, to have the program write over a
// file of its choosing. Such a link is refused, and the link and the file it leads to stay as
// they are. Every link on the way counts, not only the last. The rows with another user need
// root, to give a link or a folder to that user.
TEST(SafeWriteTest, ALinkIsFollowedOnlyWhenNoOtherUserCouldHaveMadeItOrPutItThere) {
  const bool root = geteuid() == 0;
  enum class Owner { Me, Nobody };
  const struct {
    const char* name;
    mode_t folderMode;  // the folder "links" that holds the link
    Owner folderOwner;
    Owner linkOwner;
    bool linkOnTheWay;  // the link leads to the folder of the file, not to the file
    bool followed;
  } cases[] = {
      {"the user's own link in the user's own folder", 0755, Owner::Me, Owner::Me, false, true},
      {"the user's own link in a folder anyone may change", 0777, Owner::Me, Owner::Me, false, false},
      {"the user's own link in a folder its group may change", 0775, Owner::Me, Owner::Me, false, false},
      {"the user's own link in a sticky folder anyone may add to", 01777, Owner::Me, Owner::Me, false, true},
      {"a folder on the way that is the user's own link", 0755, Owner::Me, Owner::Me, true, true},
      {"a folder on the way that is a link in a folder anyone may change", 0777, Owner::Me, Owner::Me, true, false},
      {"another user's link in the user's own folder", 0755, Owner::Me, Owner::Nobody, false, false},
      {"another user's link in a sticky folder", 01777, Owner::Me, Owner::Nobody, false, false},
      {"the user's own link in another user's folder", 0755, Owner::Nobody, Owner::Me, false, false},
      {"a folder on the way that is another user's link", 0755, Owner::Me, Owner::Nobody, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!root && (c.folderOwner == Owner::Nobody || c.linkOwner == Owner::Nobody)) continue;
    TempFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("real")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("links")));
    folder.write(QStringLiteral("real/options.txt"), kOld);
    const QString target = folder.file(QStringLiteral("real/options.txt"));
    ASSERT_EQ(::chmod(native(target).constData(), 0600), 0);
    const QString links = folder.file(QStringLiteral("links"));
    const QString link = folder.file(c.linkOnTheWay ? QStringLiteral("links/hop") : QStringLiteral("links/vordan.ini"));
    const QString path = c.linkOnTheWay ? link + QStringLiteral("/options.txt") : link;
    ASSERT_EQ(::symlink(native(c.linkOnTheWay ? folder.file(QStringLiteral("real")) : target).constData(),
                        native(link).constData()),
              0);
    if (c.linkOwner == Owner::Nobody) {
      ASSERT_EQ(::lchown(native(link).constData(), kNobody, kNobody), 0);
    }
    if (c.folderOwner == Owner::Nobody) {
      ASSERT_EQ(::chown(native(links).constData(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(::chmod(native(links).constData(), c.folderMode), 0);

    const std::optional<WriteFailure> failure = writeFileSafely(path, kNew, InPlace::WithPutBackOnly);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(entries(folder.file(QStringLiteral("real"))), QStringList{QStringLiteral("options.txt")});
    EXPECT_EQ(entries(links).size(), 1);
    if (c.followed) {
      EXPECT_EQ(failure, std::nullopt);
      EXPECT_EQ(folder.read(QStringLiteral("real/options.txt")), kNew);
    } else {
      ASSERT_TRUE(failure.has_value());
      EXPECT_EQ(failure->kind, Kind::UntrustedLink);
      EXPECT_EQ(folder.read(QStringLiteral("real/options.txt")), kOld);
    }
    EXPECT_EQ(modeOf(target), 0600u);
  }
  if (!root) GTEST_SKIP() << "the rows of another user's link or folder need root, to give them to another user";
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
