#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <optional>

namespace quillbee {

// Why a file could not be written. Each caller words the kind in its own texts.
struct WriteFailure {
  enum class Kind {
    DiskFull,    // no room left (or the user's share of it is used up)
    NotAllowed,  // this user may not write the folder (or the file, see `theFileItself`)
    ReadOnly,    // the disk can only be read
    NoFolder,    // the folder is not there
    NotAFile,    // a folder, a device, a pipe or a broken link has that name
    TooLarge,    // the file would be larger than the system allows this program (ulimit -f)
    Other,
  };
  Kind kind = Kind::Other;
  int error = 0;       // errno, 0 when none applies
  QString systemText;  // the system's own words for `error`
  // NotAllowed or ReadOnly: it is the file already there that may not be changed, not its folder.
  bool theFileItself = false;
  // The file was being rewritten in place, and its old content could not be put back.
  bool oldFileDamaged = false;
};

// What becomes of a file whose folder cannot be written while the file itself can.
enum class InPlace {
  Never,           // the save fails: nothing is written
  WithPutBackOnly  // the file is rewritten in place, and its old content put back if that fails
};

// The system calls that make the temporary file, carry the bytes to the disk and put the new file
// in its place. Tests put in calls that fail, to see every failure handled as any user.
struct FileCalls {
  std::function<int(const char* path, int flags, mode_t mode)> open;  // the temporary file only
  std::function<ssize_t(int fd, const void* bytes, std::size_t count)> write;
  std::function<int(int fd)> fsync;
  std::function<int(int fd)> close;
  std::function<int(const char* from, const char* to)> rename;
  static FileCalls system();
};

// Writes `bytes` as the whole content of `path`, or leaves the file there as it was.
// The bytes go into a hidden file of the program's own beside it (see temporaryNamePrefix);
// every write, the flush to the disk and the close are checked, and only then does the new file
// take the name, after which the folder is flushed too. A file already there is replaced only by
// a complete one, keeping its permissions; one that may not be changed is refused. A symbolic
// link is followed: the file it leads to is replaced and the link stays. A path that is neither
// a regular file nor missing (a broken link too) is refused. The temporary file is removed after
// every failure. Nullopt when the file was written.
std::optional<WriteFailure> writeFileSafely(const QString& path, const QByteArray& bytes,
                                            InPlace inPlace = InPlace::Never);
std::optional<WriteFailure> writeFileSafely(const QString& path, const QByteArray& bytes, InPlace inPlace,
                                            const FileCalls& calls);

// How the temporary files of saves of a file named `fileName` begin: a dot, the name and the
// program's mark, for example ".vordan.ini.quillbee-save-"; six letters or digits follow.
QString temporaryNamePrefix(const QString& fileName);

// Removes what saves of `path` that were killed half-way left beside it: the program's own
// temporary files of that name (temporaryNamePrefix) that are regular files of the user the
// program runs as, not changed for a minute before `now` (so that a save another copy of the
// program is making just then is left alone). Nothing else in the folder is touched. Gives the
// files removed.
QStringList removeLeftoverTemporaryFiles(const QString& path, const QDateTime& now);

}  // namespace quillbee
