#pragma once

#include <QByteArray>
#include <QString>

namespace quillbee {

// What stands at a path, after following symbolic links.
enum class FileKind { Missing, Regular, Folder, Pipe, Device, Socket, Other };

struct PathKind {
  FileKind kind = FileKind::Missing;
  bool link = false;  // the path itself is a symbolic link (to `kind`; Missing: a broken link)
};

PathKind pathKind(const QString& path);

// The result of reading a file that must be a regular file (or a link to one).
struct FileRead {
  enum class Status { Read, Missing, NotRegular, Failed };
  Status status = Status::Missing;
  PathKind kind;
  QByteArray data;         // the first `limit` bytes when read
  bool truncated = false;  // the file holds more than `limit` bytes
  int error = 0;           // errno of a failed open or read
};

// Reads at most `limit` bytes of `path`. Anything but a regular file is never read: a named
// pipe or a device is not even opened, so the call never waits for a writer.
FileRead readRegularFile(const QString& path, qint64 limit);

}  // namespace quillbee
