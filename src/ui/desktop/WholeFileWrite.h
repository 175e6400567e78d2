#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace quillbee {

// Why a file could not be written.
struct WriteFailure {
  enum class Kind {
    DiskFull,    // no room left (or the user's share of it is used up)
    ReadOnly,    // the disk can only be read
    NotAllowed,  // the folder may not be written by this user
    NoFolder,    // the folder is not there
    NotAFile,    // a folder, a device or a pipe has that name
    Other,
  };
  Kind kind = Kind::Other;
  int error = 0;       // errno, 0 when none applies
  QString systemText;  // the system's own words for `error`
};

// Writes `bytes` as the whole content of `path`, or leaves it as it was. The bytes go into a
// new file beside it; every write, the flush to the disk and the close are checked, and only
// then does the new file take the name. A file already there is replaced only by a complete
// one (keeping its permissions), and on failure the new file is removed again. A symbolic link
// is followed. Nullopt when the file was written.
std::optional<WriteFailure> writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace quillbee
