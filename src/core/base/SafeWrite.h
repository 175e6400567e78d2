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
    // A symbolic link on the way that another user made, or that stands in a folder where another
    // user could put a link of their own in its place: it is not followed.
    UntrustedLink,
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

// The system calls that write the file: those that make the temporary file, carry the bytes to
// the disk and put the new file in its place, and those that rewrite a file in place. Tests put
// in calls that fail, or that end the process, to see every failure handled as any user.
struct FileCalls {
  // openat: the temporary file, made in the folder `folder`, or the file rewritten in place.
  std::function<int(int folder, const char* name, int flags, mode_t mode)> open;
  std::function<ssize_t(int fd, const void* bytes, std::size_t count)> write;
  std::function<off_t(int fd, off_t offset, int whence)> lseek;
  std::function<int(int fd, off_t length)> ftruncate;
  std::function<int(int fd)> fsync;
  std::function<int(int fd)> close;
  // renameat, within the folder `folder`.
  std::function<int(int folder, const char* from, const char* to)> rename;
  static FileCalls system();
};

// Writes `bytes` as the whole content of `path`, or leaves the file there as it was.
//
// The path is followed one name at a time from a descriptor of each folder on the way, never
// by its name again, so nothing can be swapped in between a check and the write. A symbolic
// link is followed only when it belongs to the user the program runs as or to root, and stands
// in a folder that belongs to one of them and that no other user may change (or whose sticky
// bit keeps others from replacing the link); any other link is refused as UntrustedLink and
// neither it nor what it leads to is touched. A link that is followed stays: the file it leads
// to is replaced. A path that is neither a regular file nor missing (a broken link too) is
// refused.
//
// The bytes go into a hidden file of the program's own beside the file (isTemporaryNameOf);
// every write, the flush to the disk and the close are checked, and its size, and only then
// does the new file take the name, after which the folder is flushed too. A file already there
// is replaced only by a complete one, keeping its permissions; one that may not be changed is
// refused. The temporary file is removed after every failure.
//
// With InPlace::WithPutBackOnly, a file whose folder refuses a new file while the file itself
// may be written is rewritten in place: the new bytes are written over the old from the start
// and flushed, and only then is the file cut to the new length, so that at every moment it
// holds the old content, or the new content followed at most by the end of the old. When that
// fails, the bytes written over are put back. Nullopt when the file was written.
std::optional<WriteFailure> writeFileSafely(const QString& path, const QByteArray& bytes,
                                            InPlace inPlace = InPlace::Never);
std::optional<WriteFailure> writeFileSafely(const QString& path, const QByteArray& bytes, InPlace inPlace,
                                            const FileCalls& calls);

// Whether `candidate` is the name of a temporary file of a save of a file named `fileName`: a
// dot, the name (cut short where the whole would be too long for a folder), the program's mark
// ".quillbee-save-" and six letters or digits, for example ".vordan.ini.quillbee-save-Ab12Cd".
// The writer names its temporary files by this rule, and the sweep below removes only these.
bool isTemporaryNameOf(const QString& candidate, const QString& fileName);

// Removes what saves of `path` that were killed half-way left beside it: the program's own
// temporary files of that name (isTemporaryNameOf) that are regular files of the user the
// program runs as, not changed for a minute before `now` (so that a save another copy of the
// program is making just then is left alone). Nothing else in the folder is touched. Gives the
// files removed.
QStringList removeLeftoverTemporaryFiles(const QString& path, const QDateTime& now);

}  // namespace quillbee
