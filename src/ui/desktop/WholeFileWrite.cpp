#include "ui/desktop/WholeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/base/RegularFile.h"

namespace quillbee {

namespace {

WriteFailure failure(int error) {
  WriteFailure f;
  f.error = error;
  f.systemText = QString::fromLocal8Bit(std::strerror(error));
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      f.kind = WriteFailure::Kind::DiskFull;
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

// Opens a new file with a name of its own beside `target`, hidden: a dot, the name of `target`
// and a random ending.
int openBeside(const QByteArray& target, QByteArray* name) {
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray folder = target.left(slash + 1);
  const QByteArray file = target.mid(slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = folder + '.' + file + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
    const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool writeAll(int fd, const QByteArray& bytes) {
  const char* p = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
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

}  // namespace

std::optional<WriteFailure> writeWholeFile(const QString& path, const QByteArray& bytes) {
  const PathKind kind = pathKind(path);
  if (kind.kind != FileKind::Missing && kind.kind != FileKind::Regular) return notAFile();
  // A link is followed: the file it leads to is replaced, and the link stays as it is. A broken
  // link is left alone rather than replaced by a file.
  if (kind.link && kind.kind == FileKind::Missing) return notAFile();
  const QFileInfo info(path);
  const QByteArray target = QFile::encodeName(kind.link ? info.canonicalFilePath() : info.absoluteFilePath());

  struct stat old {};
  const bool replacing = kind.kind == FileKind::Regular && ::stat(target.constData(), &old) == 0;

  QByteArray part;
  int fd = openBeside(target, &part);
  if (fd < 0) return failure(errno);
  auto fail = [&](int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(part.constData());
    return failure(error);
  };
  if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) return fail(errno);
  // A disk may show that it is full only when the bytes reach it: at the flush or the close.
  if (!writeAll(fd, bytes)) return fail(errno);
  if (::fsync(fd) != 0) return fail(errno);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail(errno);
  struct stat written {};
  if (::stat(part.constData(), &written) != 0) return fail(errno);
  if (written.st_size != bytes.size()) return fail(EIO);
  if (::rename(part.constData(), target.constData()) != 0) return fail(errno);
  // The new name itself reaches the disk with the folder.
  const QByteArray folder = target.left(std::max<qsizetype>(target.lastIndexOf('/'), 1));
  const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

}  // namespace quillbee
