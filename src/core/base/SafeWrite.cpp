#include "core/base/SafeWrite.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include "core/base/RegularFile.h"

namespace quillbee {

namespace {

constexpr const char* kMark = ".quillbee-save-";
constexpr int kRandomLetters = 6;
// The largest file rewritten in place: its old content is held in memory to be put back.
constexpr qint64 kInPlaceLimit = 16 << 20;

WriteFailure failure(int error, bool theFileItself = false) {
  WriteFailure f;
  f.error = error;
  f.systemText = QString::fromLocal8Bit(std::strerror(error));
  f.theFileItself = theFileItself;
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      f.kind = WriteFailure::Kind::DiskFull;
      break;
    case EFBIG:
      f.kind = WriteFailure::Kind::TooLarge;
      break;
    case EROFS:
      f.kind = WriteFailure::Kind::ReadOnly;
      break;
    case EACCES:
    case EPERM:
      f.kind = WriteFailure::Kind::NotAllowed;
      break;
    case ENOENT:
    case ENOTDIR:
      f.kind = WriteFailure::Kind::NoFolder;
      break;
    case EISDIR:
      f.kind = WriteFailure::Kind::NotAFile;
      break;
    default:
      f.kind = WriteFailure::Kind::Other;
  }
  return f;
}

WriteFailure notAFile() {
  WriteFailure f;
  f.kind = WriteFailure::Kind::NotAFile;
  return f;
}

bool isLetterOrDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

QByteArray randomLetters() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray letters(kRandomLetters, '\0');
  for (char& c : letters) c = kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters - 1))];
  return letters;
}

// Makes the temporary file beside `target`, only for this save (never one that is already
// there). A name too long for the folder is shortened, keeping the mark.
int createTemporary(const FileCalls& calls, const QByteArray& folder, const QByteArray& name, mode_t mode,
                    QByteArray* temporary) {
  QByteArray prefix = '.' + name + kMark;
  const qsizetype room = NAME_MAX - kRandomLetters;
  if (prefix.size() > room) prefix = '.' + name.left(room - 1 - static_cast<qsizetype>(std::strlen(kMark))) + kMark;
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temporary = folder + prefix + randomLetters();
    const int fd = calls.open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool writeAll(const FileCalls& calls, int fd, const QByteArray& bytes) {
  const char* p = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = calls.write(fd, p, static_cast<std::size_t>(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    p += n;
    left -= n;
  }
  return true;
}

// The new name reaches the disk with its folder. The file is in its place already: a folder
// that cannot be flushed changes nothing about that.
void syncFolder(const FileCalls& calls, const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  calls.fsync(fd);
  calls.close(fd);
}

// Rewrites the regular file `target` in place with `bytes`; its folder cannot take a new file.
// When that fails half-way, the old content goes back.
std::optional<WriteFailure> rewriteInPlace(const QByteArray& target, const QByteArray& bytes, const FileCalls& calls,
                                           const WriteFailure& folderRefused) {
  const FileRead old = readRegularFile(QFile::decodeName(target), kInPlaceLimit);
  // Without its old content at hand, the file is not touched.
  if (old.status != FileRead::Status::Read || old.truncated) return folderRefused;
  const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return failure(errno, true);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return notAFile();
  }
  const auto writeWhole = [&](int to, const QByteArray& content) {
    return ::ftruncate(to, 0) == 0 && ::lseek(to, 0, SEEK_SET) == 0 && writeAll(calls, to, content) &&
           calls.fsync(to) == 0;
  };
  if (writeWhole(fd, bytes)) {
    if (calls.close(fd) == 0) return std::nullopt;
    WriteFailure f = failure(errno);
    const int again = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    f.oldFileDamaged = again < 0 || !writeWhole(again, old.data);
    if (again >= 0 && calls.close(again) != 0) f.oldFileDamaged = true;
    return f;
  }
  WriteFailure f = failure(errno);
  f.oldFileDamaged = !writeWhole(fd, old.data);
  if (calls.close(fd) != 0) f.oldFileDamaged = true;
  return f;
}

}  // namespace

FileCalls FileCalls::system() {
  return {[](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
          [](int fd, const void* bytes, std::size_t count) { return ::write(fd, bytes, count); },
          [](int fd) { return ::fsync(fd); }, [](int fd) { return ::close(fd); },
          [](const char* from, const char* to) { return ::rename(from, to); }};
}

std::optional<WriteFailure> writeFileSafely(const QString& path, const QByteArray& bytes, InPlace inPlace) {
  return writeFileSafely(path, bytes, inPlace, FileCalls::system());
}

std::optional<WriteFailure> writeFileSafely(const QString& path, const QByteArray& bytes, InPlace inPlace,
                                            const FileCalls& calls) {
  const PathKind kind = pathKind(path);
  if (kind.kind != FileKind::Missing && kind.kind != FileKind::Regular) return notAFile();
  // A broken link is left alone rather than replaced by a file.
  if (kind.link && kind.kind == FileKind::Missing) return notAFile();
  const QFileInfo info(path);
  const QByteArray target = QFile::encodeName(kind.link ? info.canonicalFilePath() : info.absoluteFilePath());
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray folder = target.left(slash + 1);
  const QByteArray name = target.mid(slash + 1);

  struct stat old {};
  const bool replacing = kind.kind == FileKind::Regular && ::stat(target.constData(), &old) == 0;
  // A file that may not be changed is not replaced either.
  if (replacing && ::access(target.constData(), W_OK) != 0) return failure(errno, true);

  QByteArray temporary;
  int fd = createTemporary(calls, folder, name, replacing ? 0600 : 0666, &temporary);
  if (fd < 0) {
    const int error = errno;
    const bool folderLocked = error == EACCES || error == EPERM || error == EROFS;
    if (folderLocked && replacing && inPlace == InPlace::WithPutBackOnly) {
      return rewriteInPlace(target, bytes, calls, failure(error));
    }
    return failure(error);
  }
  const auto fail = [&](int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.constData());
    return failure(error);
  };
  if (replacing) {
    // Root saving someone's file keeps it theirs; anyone else keeps the owner they can. The
    // permissions are kept always.
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
      errno = 0;
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) return fail(errno);
  }
  // A disk may show that it is full only when the bytes reach it: at the flush or the close.
  if (!writeAll(calls, fd, bytes)) return fail(errno);
  if (calls.fsync(fd) != 0) return fail(errno);
  const int closed = calls.close(fd);
  fd = -1;
  if (closed != 0) return fail(errno);
  struct stat written {};
  if (::stat(temporary.constData(), &written) != 0) return fail(errno);
  if (written.st_size != bytes.size()) return fail(EIO);
  if (calls.rename(temporary.constData(), target.constData()) != 0) return fail(errno);
  syncFolder(calls, folder);
  return std::nullopt;
}

QString temporaryNamePrefix(const QString& fileName) { return u'.' + fileName + QLatin1String(kMark); }

QStringList removeLeftoverTemporaryFiles(const QString& path, const QDateTime& now) {
  const QFileInfo file(path);
  // Compared by hand: a name filter or a regular expression would compile a pattern at every
  // start.
  const QString prefix = temporaryNamePrefix(file.fileName());
  const auto isLeftover = [&prefix](const QString& name) {
    if (name.size() != prefix.size() + kRandomLetters || !name.startsWith(prefix)) return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
      if (!isLetterOrDigit(name[i].unicode())) return false;
    }
    return true;
  };
  QStringList removed;
  const QDir folder = file.absoluteDir();
  const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
  for (const QString& name : names) {
    if (!isLeftover(name)) continue;
    const QString candidate = folder.filePath(name);
    struct stat st {};
    // A link, a folder, a pipe or a device of that name, or another user's file, is none of this
    // program's own.
    if (::lstat(QFile::encodeName(candidate).constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (st.st_uid != ::geteuid()) continue;
    if (now.toSecsSinceEpoch() - static_cast<qint64>(st.st_mtime) < 60) continue;
    if (::unlink(QFile::encodeName(candidate).constData()) == 0) removed << candidate;
  }
  return removed;
}

}  // namespace quillbee
