#include "core/base/SafeWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace quillbee {

namespace {

constexpr const char* kMark = ".quillbee-save-";
constexpr int kRandomLetters = 6;
// The largest file rewritten in place: its old content is held in memory to be put back.
constexpr qint64 kInPlaceLimit = 16 << 20;
// The most links followed on one path, as the system itself allows.
constexpr int kMostLinks = 40;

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

WriteFailure ofKind(WriteFailure::Kind kind) {
  WriteFailure f;
  f.kind = kind;
  return f;
}

bool isLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The temporary files of saves of the file `name` (in the system's encoding) begin with this.
// A name too long for the folder is cut short, keeping the mark, and never inside a character.
QByteArray temporaryPrefix(const QByteArray& name) {
  const qsizetype room = NAME_MAX - kRandomLetters - 1 - static_cast<qsizetype>(std::strlen(kMark));
  qsizetype kept = std::min(name.size(), room);
  while (kept > 0 && kept < name.size() && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
  return '.' + name.left(kept) + kMark;
}

QByteArray randomLetters() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray letters(kRandomLetters, '\0');
  for (char& c : letters) c = kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters - 1))];
  return letters;
}

// A descriptor of the program's own, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Where the file to write is: the folder that holds it, open, and its name there.
struct Place {
  Descriptor folder;
  QByteArray name;
  bool exists = false;
  struct stat st {};  // the file's own, when it exists
};

// The names of a path, without the empty ones and ".".
QList<QByteArray> namesOf(const QByteArray& path) {
  QList<QByteArray> names = path.split('/');
  names.removeIf([](const QByteArray& n) { return n.isEmpty() || n == "."; });
  return names;
}

int openFolderOf(const QByteArray& path) {
  return ::open(path.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Whether the link `link` (its own status) in the open folder `folder` may be followed: it
// belongs to the user the program runs as or to root, and so does the folder that holds it,
// which no other user may change (or whose sticky bit lets nobody but the link's owner, the
// folder's owner and root replace the link).
bool mayFollow(int folder, const struct stat& link) {
  const uid_t me = ::geteuid();
  const auto trusted = [me](uid_t owner) { return owner == me || owner == 0; };
  if (!trusted(link.st_uid)) return false;
  struct stat holder {};
  if (::fstat(folder, &holder) != 0 || !trusted(holder.st_uid)) return false;
  return (holder.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (holder.st_mode & S_ISVTX) != 0;
}

// Follows `path` one name at a time, each from the descriptor of the folder before it, and
// gives where the file is (or would be made). A link is followed only as mayFollow says; a
// link that leads to nothing is left alone, as is a path that names a folder.
std::optional<WriteFailure> findPlace(const QByteArray& path, Place* place) {
  Descriptor folder(openFolderOf(path));
  if (folder.get() < 0) return failure(errno);
  QList<QByteArray> pending = namesOf(path);
  int links = 0;
  bool throughLastLink = false;  // the last name was reached through a link
  while (!pending.isEmpty()) {
    const QByteArray name = pending.takeFirst();
    const bool last = pending.isEmpty();
    if (name == "..") {
      if (last) break;
      Descriptor up(::openat(folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
      if (up.get() < 0) return failure(errno);
      folder = std::move(up);
      continue;
    }
    struct stat st {};
    if (::fstatat(folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      const int error = errno;
      if (error == ENOENT && throughLastLink) return ofKind(WriteFailure::Kind::NotAFile);
      if (error != ENOENT || !last) return failure(error);
      place->folder = std::move(folder);
      place->name = name;
      place->exists = false;
      return std::nullopt;
    }
    if (S_ISLNK(st.st_mode)) {
      if (++links > kMostLinks) return failure(ELOOP);
      if (!mayFollow(folder.get(), st)) return ofKind(WriteFailure::Kind::UntrustedLink);
      QByteArray target(PATH_MAX, '\0');
      const ssize_t n = ::readlinkat(folder.get(), name.constData(), target.data(), static_cast<size_t>(target.size()));
      if (n < 0) return failure(errno);
      if (n >= target.size()) return failure(ENAMETOOLONG);
      target.truncate(n);
      if (target.startsWith('/')) {
        Descriptor root(openFolderOf(target));
        if (root.get() < 0) return failure(errno);
        folder = std::move(root);
      }
      pending = namesOf(target) + pending;
      throughLastLink = throughLastLink || last;
      continue;
    }
    if (last) {
      place->folder = std::move(folder);
      place->name = name;
      place->exists = true;
      place->st = st;
      return std::nullopt;
    }
    if (!S_ISDIR(st.st_mode)) return failure(ENOTDIR);
    Descriptor next(::openat(folder.get(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (next.get() < 0) return failure(errno);
    folder = std::move(next);
  }
  return ofKind(WriteFailure::Kind::NotAFile);  // the path names a folder
}

// Makes the temporary file in `folder` beside the file `name`, only for this save (never one
// that is already there).
int createTemporary(const FileCalls& calls, int folder, const QByteArray& name, mode_t mode, QByteArray* temporary) {
  const QByteArray prefix = temporaryPrefix(name);
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temporary = prefix + randomLetters();
    const int fd = calls.open(folder, temporary->constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes all of `bytes` from the file's position on; `written` counts what went.
bool writeAll(const FileCalls& calls, int fd, const QByteArray& bytes, qint64* written = nullptr) {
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
    if (written) *written += n;
  }
  return true;
}

// The new name reaches the disk with its folder. The file is in its place already: a folder
// that cannot be flushed changes nothing about that.
void syncFolder(const FileCalls& calls, int folder) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  calls.fsync(fd);
  calls.close(fd);
}

// How far a rewrite in place has changed the file.
struct Changed {
  qint64 written = 0;  // bytes written over it from its start
  bool cut = false;    // it was cut to the new length (or that was tried)
};

// Writes `content` over the open file from its start and flushes it, and only then cuts the
// file to the content's length: the file holds the old content, or the new followed by the end
// of the old, until the cut makes it the new content alone.
bool writeOver(const FileCalls& calls, int fd, const QByteArray& content, Changed* changed) {
  if (calls.lseek(fd, 0, SEEK_SET) != 0) return false;
  if (!writeAll(calls, fd, content, &changed->written)) return false;
  if (calls.fsync(fd) != 0) return false;
  changed->cut = true;
  if (calls.ftruncate(fd, content.size()) != 0) return false;
  return calls.fsync(fd) == 0;
}

// Puts back what a rewrite in place changed of the file that held `old`: the bytes written
// over, and the end of it when it was cut shorter. False when that fails too.
bool putBack(const FileCalls& calls, int fd, const QByteArray& old, qsizetype newSize, const Changed& changed) {
  const bool endCut = changed.cut && newSize < old.size();
  if (changed.written == 0 && !endCut) return true;  // nothing was changed
  const QByteArray over = endCut ? old : old.left(static_cast<qsizetype>(changed.written));
  if (calls.lseek(fd, 0, SEEK_SET) != 0 || !writeAll(calls, fd, over)) return false;
  // The new bytes may have made it longer.
  if (changed.written > old.size() && calls.ftruncate(fd, old.size()) != 0) return false;
  return calls.fsync(fd) == 0;
}

// Reads the whole open file, from its start; false when it cannot, or holds more than `limit`.
bool readWhole(int fd, qint64 limit, QByteArray* data) {
  QByteArray read;
  for (;;) {
    char chunk[4096];
    const ssize_t n = ::pread(fd, chunk, sizeof chunk, read.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    read.append(chunk, n);
    if (read.size() > limit) return false;
  }
  *data = std::move(read);
  return true;
}

// Rewrites the regular file `place` in place with `bytes`; its folder cannot take a new file.
// When that fails half-way, what it changed goes back.
std::optional<WriteFailure> rewriteInPlace(const Place& place, const QByteArray& bytes, const FileCalls& calls,
                                           const WriteFailure& folderRefused) {
  constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
  const int folder = place.folder.get();
  const int fd = calls.open(folder, place.name.constData(), O_RDWR | kFlags, 0);
  // A file that cannot be read cannot be put back: it is not touched.
  if (fd < 0) return errno == EACCES ? folderRefused : failure(errno, true);
  struct stat st {};
  QByteArray old;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    calls.close(fd);
    return ofKind(WriteFailure::Kind::NotAFile);
  }
  // Without its old content at hand, the file is not touched.
  if (!readWhole(fd, kInPlaceLimit, &old)) {
    calls.close(fd);
    return folderRefused;
  }
  Changed changed;
  if (writeOver(calls, fd, bytes, &changed)) {
    if (calls.close(fd) == 0) return std::nullopt;
    // The system says the bytes may not have reached the disk after all: the old ones go back.
    WriteFailure f = failure(errno);
    const int again = calls.open(folder, place.name.constData(), O_WRONLY | kFlags, 0);
    f.oldFileDamaged = again < 0 || !putBack(calls, again, old, bytes.size(), changed);
    if (again >= 0 && calls.close(again) != 0) f.oldFileDamaged = true;
    return f;
  }
  WriteFailure f = failure(errno);
  f.oldFileDamaged = !putBack(calls, fd, old, bytes.size(), changed);
  if (calls.close(fd) != 0 && (changed.written > 0 || changed.cut)) f.oldFileDamaged = true;
  return f;
}

}  // namespace

FileCalls FileCalls::system() {
  return {[](int folder, const char* name, int flags, mode_t mode) { return ::openat(folder, name, flags, mode); },
          [](int fd, const void* bytes, std::size_t count) { return ::write(fd, bytes, count); },
          [](int fd, off_t offset, int whence) { return ::lseek(fd, offset, whence); },
          [](int fd, off_t length) { return ::ftruncate(fd, length); },
          [](int fd) { return ::fsync(fd); },
          [](int fd) { return ::close(fd); },
          [](int folder, const char* from, const char* to) { return ::renameat(folder, from, folder, to); }};
}

std::optional<WriteFailure> writeFileSafely(const QString& path, const QByteArray& bytes, InPlace inPlace) {
  return writeFileSafely(path, bytes, inPlace, FileCalls::system());
}

std::optional<WriteFailure> writeFileSafely(const QString& path, const QByteArray& bytes, InPlace inPlace,
                                            const FileCalls& calls) {
  Place place;
  if (std::optional<WriteFailure> refused = findPlace(QFile::encodeName(path), &place)) return refused;
  if (place.exists && !S_ISREG(place.st.st_mode)) return ofKind(WriteFailure::Kind::NotAFile);
  const int folder = place.folder.get();
  const bool replacing = place.exists;
  // A file that may not be changed is not replaced either.
  if (replacing && ::faccessat(folder, place.name.constData(), W_OK, 0) != 0) return failure(errno, true);

  QByteArray temporary;
  int fd = createTemporary(calls, folder, place.name, replacing ? 0600 : 0666, &temporary);
  if (fd < 0) {
    const int error = errno;
    const bool folderLocked = error == EACCES || error == EPERM || error == EROFS;
    if (folderLocked && replacing && inPlace == InPlace::WithPutBackOnly) {
      return rewriteInPlace(place, bytes, calls, failure(error));
    }
    return failure(error);
  }
  const auto fail = [&](int error) {
    if (fd >= 0) ::close(fd);
    ::unlinkat(folder, temporary.constData(), 0);
    return failure(error);
  };
  if (replacing) {
    // Root saving someone's file keeps it theirs; anyone else keeps the owner they can. The
    // permissions are kept always.
    const struct stat& old = place.st;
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
  // What reached the file is checked once it is closed: a write that said it wrote more than it
  // did leaves it short.
  struct stat written {};
  if (::fstatat(folder, temporary.constData(), &written, AT_SYMLINK_NOFOLLOW) != 0) return fail(errno);
  if (written.st_size != bytes.size()) return fail(EIO);
  if (calls.rename(folder, temporary.constData(), place.name.constData()) != 0) return fail(errno);
  syncFolder(calls, folder);
  return std::nullopt;
}

namespace {

bool isTemporaryNameOf(const QByteArray& candidate, const QByteArray& fileName) {
  const QByteArray prefix = temporaryPrefix(fileName);
  // Compared by hand: a name filter or a regular expression would compile a pattern at every
  // start.
  if (candidate.size() != prefix.size() + kRandomLetters || !candidate.startsWith(prefix)) return false;
  return std::all_of(candidate.begin() + prefix.size(), candidate.end(), isLetterOrDigit);
}

}  // namespace

bool isTemporaryNameOf(const QString& candidate, const QString& fileName) {
  return isTemporaryNameOf(QFile::encodeName(candidate), QFile::encodeName(fileName));
}

QStringList removeLeftoverTemporaryFiles(const QString& path, const QDateTime& now) {
  const QFileInfo file(path);
  const QByteArray fileName = QFile::encodeName(file.fileName());
  const QString folderPath = file.absolutePath();
  // Everything is done from the folder's descriptor: what is checked is what is removed.
  const int folder = ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return {};
  DIR* listing = ::fdopendir(folder);
  if (!listing) {
    ::close(folder);
    return {};
  }
  QList<QByteArray> candidates;
  while (const dirent* entry = ::readdir(listing)) {
    if (isTemporaryNameOf(QByteArray(entry->d_name), fileName)) candidates << QByteArray(entry->d_name);
  }
  QStringList removed;
  for (const QByteArray& name : candidates) {
    struct stat st {};
    // A link, a folder, a pipe or a device of that name, or another user's file, is none of this
    // program's own.
    if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (st.st_uid != ::geteuid()) continue;
    if (now.toSecsSinceEpoch() - static_cast<qint64>(st.st_mtime) < 60) continue;
    if (::unlinkat(folder, name.constData(), 0) == 0) removed << QDir(folderPath).filePath(QFile::decodeName(name));
  }
  ::closedir(listing);  // closes the folder too
  return removed;
}

}  // namespace quillbee
