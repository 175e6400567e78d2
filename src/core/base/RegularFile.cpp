#include "core/base/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

namespace quillbee {

namespace {

FileKind kindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Regular;
  if (S_ISDIR(mode)) return FileKind::Folder;
  if (S_ISFIFO(mode)) return FileKind::Pipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::Device;
  if (S_ISSOCK(mode)) return FileKind::Socket;
  return FileKind::Other;
}

}  // namespace

PathKind pathKind(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  PathKind result;
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0) return result;
  result.link = S_ISLNK(st.st_mode);
  if (!result.link) {
    result.kind = kindOf(st.st_mode);
  } else if (::stat(native.constData(), &st) == 0) {
    result.kind = kindOf(st.st_mode);
  }
  return result;
}

FileRead readRegularFile(const QString& path, qint64 limit) {
  FileRead result;
  result.kind = pathKind(path);
  if (result.kind.kind == FileKind::Missing) return result;
  if (result.kind.kind != FileKind::Regular) {
    result.status = FileRead::Status::NotRegular;
    return result;
  }
  // Opened without waiting, and checked again once open, in case the file was swapped for a
  // pipe in between.
  const QByteArray native = QFile::encodeName(path);
  const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    result.error = errno;
    result.status = result.error == ENOENT ? FileRead::Status::Missing : FileRead::Status::Failed;
    return result;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    result.status = FileRead::Status::NotRegular;
    result.kind.kind = kindOf(st.st_mode);
    return result;
  }
  QByteArray data;
  data.resize(static_cast<qsizetype>(std::min<qint64>(limit + 1, std::max<qint64>(st.st_size + 1, 4096))));
  qint64 got = 0;
  while (got <= limit) {
    if (got == data.size()) data.resize(static_cast<qsizetype>(std::min<qint64>(limit + 1, 2 * data.size())));
    const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.error = errno;
      ::close(fd);
      result.status = FileRead::Status::Failed;
      return result;
    }
    if (n == 0) break;
    got += n;
  }
  ::close(fd);
  result.truncated = got > limit;
  data.truncate(static_cast<qsizetype>(std::min(got, limit)));
  result.data = std::move(data);
  result.status = FileRead::Status::Read;
  return result;
}

}  // namespace quillbee
