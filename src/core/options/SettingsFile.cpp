// Reading and writing the settings file at a given path, safe against full disks, folders that
// cannot be written and paths that are not regular files.
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/base/RegularFile.h"
#include "core/options/Settings.h"

namespace quillbee {

namespace {

// The largest settings file worth reading; a real one holds well under a hundred bytes.
constexpr qint64 kMaxSettingsBytes = 1 << 20;

// What became of the file that was there when a save failed.
enum class Previous { Unchanged, None, LeftAlone, MayBeIncomplete };

QString failureMessage(const QString& path, const QString& reason, Previous previous) {
  QString after;
  switch (previous) {
    case Previous::Unchanged:
      after = QCoreApplication::translate("Options", "The previous file is unchanged.");
      break;
    case Previous::None:
      after = QCoreApplication::translate("Options", "There was no previous file, and none has been made.");
      break;
    case Previous::LeftAlone:
      after = QCoreApplication::translate("Options", "It has been left as it is.");
      break;
    case Previous::MayBeIncomplete:
      after =
          QCoreApplication::translate("Options", "The previous file could not be put back and may now be incomplete.");
      break;
  }
  return QCoreApplication::translate("Options",
                                     "Quillbee could not save its options to the file \"%1\".\n\n%2\n\n"
                                     "The options chosen since Quillbee started have not been saved. %3")
      .arg(path, reason, after);
}

QString notRegularReason(const PathKind& kind) {
  const bool link = kind.link;
  switch (kind.kind) {
    case FileKind::Folder:
      return link ? QCoreApplication::translate("Options", "It is a link to a folder, not to a file.")
                  : QCoreApplication::translate("Options", "It is a folder, not a file.");
    case FileKind::Pipe:
      return link ? QCoreApplication::translate("Options", "It is a link to a named pipe, not to a file.")
                  : QCoreApplication::translate("Options", "It is a named pipe, not a file.");
    case FileKind::Device:
      return link ? QCoreApplication::translate("Options", "It is a link to a device, not to a file.")
                  : QCoreApplication::translate("Options", "It is a device, not a file.");
    case FileKind::Socket:
      return link ? QCoreApplication::translate("Options", "It is a link to a socket, not to a file.")
                  : QCoreApplication::translate("Options", "It is a socket, not a file.");
    case FileKind::Missing:
      return QCoreApplication::translate("Options", "It is a link to a file that does not exist.");
    case FileKind::Regular:
    case FileKind::Other:
      break;
  }
  return link ? QCoreApplication::translate("Options", "It is a link to something that is not a file.")
              : QCoreApplication::translate("Options", "It is not a file.");
}

QString readOnlyDisk() {
  return QCoreApplication::translate("Options", "The disk it is on can only be read, not written.");
}

// A failed write or commit, in plain words.
QString writeReason(int error, const QString& systemText) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return QCoreApplication::translate("Options", "There is no room left on the disk.");
    case EFBIG:
      return QCoreApplication::translate("Options", "The file would be larger than the system allows.");
    case EROFS:
      return readOnlyDisk();
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("Options", "Quillbee is not allowed to write there.");
    case EIO:
      return QCoreApplication::translate("Options", "The disk reported an error while writing.");
    default:
      return QCoreApplication::translate("Options", "The system reported: %1.").arg(systemText);
  }
}

bool writable(const QString& path, int* error = nullptr) {
  const bool ok = ::access(QFile::encodeName(path).constData(), W_OK) == 0;
  if (error) *error = ok ? 0 : errno;
  return ok;
}

// Why the file could not be opened for saving: the folder and the file are asked directly,
// since the error of a save file that was never opened does not always say.
QString openReason(const QString& folder, const QString& target, bool exists, int error, const QString& systemText) {
  if (!QFileInfo(folder).isDir())
    return QCoreApplication::translate("Options", "The folder that should hold it does not exist.");
  int denied = 0;
  if (exists && !writable(target, &denied)) {
    return denied == EROFS ? readOnlyDisk()
                           : QCoreApplication::translate("Options", "Quillbee is not allowed to change that file.");
  }
  if (!writable(folder, &denied)) {
    return denied == EROFS ? readOnlyDisk()
                           : QCoreApplication::translate(
                                 "Options", "Quillbee is not allowed to write in the folder that holds it.");
  }
  return writeReason(error, systemText);
}

// Why the folder that should hold the file could not be made, in plain words.
QString folderReason(int error, const QString& systemText) {
  switch (error) {
    case EEXIST:
    case ENOTDIR:
      return QCoreApplication::translate("Options",
                                         "The folder that should hold it cannot be made: a file is in its way.");
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("Options", "Quillbee is not allowed to make the folder that should hold it.");
    case EROFS:
      return readOnlyDisk();
    case ENOSPC:
    case EDQUOT:
      return QCoreApplication::translate("Options", "There is no room left on the disk.");
    default:
      return QCoreApplication::translate("Options",
                                         "The folder that should hold it cannot be made. The system reported: %1.")
          .arg(systemText);
  }
}

struct Attempt {
  bool saved = false;
  bool opened = false;
  int error = 0;
  QString systemText;
};

Attempt save(QSaveFile& file, const QByteArray& content) {
  Attempt a;
  auto failed = [&] {
    a.error = errno;
    a.systemText = file.errorString();
    return a;
  };
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) return failed();
  a.opened = true;
  // The content goes through a buffer, so a full disk may show only when it is flushed; each
  // step is checked before the commit, which does not always notice a failed flush itself.
  if (file.write(content) != content.size()) return failed();
  if (!file.flush() || file.error() != QFileDevice::NoError) return failed();
  if (!file.commit()) return failed();
  a.saved = true;
  return a;
}

bool putBack(const QString& target, const QByteArray& content) {
  QFile file(target);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush()) return false;
  file.close();
  return file.error() == QFileDevice::NoError;
}

}  // namespace

Settings readSettingsFile(const QString& path) {
  const FileRead file = readRegularFile(path, kMaxSettingsBytes);
  return parseSettings(file.status == FileRead::Status::Read ? QByteArrayView(file.data) : QByteArrayView());
}

std::optional<QString> writeSettingsFile(const QString& path, const Settings& settings) {
  const PathKind kind = pathKind(path);
  const bool exists = kind.kind == FileKind::Regular;
  if (!exists && (kind.kind != FileKind::Missing || kind.link)) {
    return failureMessage(path, notRegularReason(kind), Previous::LeftAlone);
  }
  // A link is followed: the file it leads to is replaced, and the link stays as it is.
  const QString target = kind.link ? QFileInfo(path).canonicalFilePath() : path;
  const QString folder = QFileInfo(target).absolutePath();
  const QByteArray content = serializeSettings(settings);
  const Previous untouched = exists ? Previous::Unchanged : Previous::None;
  {
    QSaveFile file(target);
    const Attempt a = save(file, content);
    if (a.saved) return std::nullopt;
    if (a.opened) return failureMessage(path, writeReason(a.error, a.systemText), untouched);
    if (!exists || writable(folder) || !writable(target)) {
      return failureMessage(path, openReason(folder, target, exists, a.error, a.systemText), untouched);
    }
  }

  // The folder cannot be written but the file can: the file is rewritten in place. That cannot
  // be undone by a rename, so its old content is kept at hand to put back.
  const FileRead old = readRegularFile(target, kMaxSettingsBytes);
  Attempt a;
  {
    QSaveFile file(target);
    file.setDirectWriteFallback(true);
    a = save(file, content);
  }
  if (a.saved) return std::nullopt;
  if (!a.opened) return failureMessage(path, openReason(folder, target, exists, a.error, a.systemText), untouched);
  const bool restored = old.status == FileRead::Status::Read && !old.truncated && putBack(target, old.data);
  return failureMessage(path, writeReason(a.error, a.systemText),
                        restored ? Previous::Unchanged : Previous::MayBeIncomplete);
}

QStringList removeStaleSaveFiles(const QString& path, const QDateTime& now) {
  const QFileInfo file(path);
  // The file's name, a dot and six letters or digits. (Compared by hand: a name filter or a
  // regular expression would compile a pattern at every start.)
  const QString prefix = file.fileName() + u'.';
  const auto isSaveFile = [&prefix](const QString& name) {
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix)) return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
      const char16_t c = name[i].unicode();
      if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return false;
    }
    return true;
  };
  QStringList removed;
  const QDir folder = file.absoluteDir();
  const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
  for (const QString& name : names) {
    if (!isSaveFile(name)) continue;
    const QString candidate = folder.filePath(name);
    struct stat st {};
    // A link, a folder, a pipe or a device of that name is none of the save's own files.
    if (::lstat(QFile::encodeName(candidate).constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const qint64 age = now.toSecsSinceEpoch() - static_cast<qint64>(st.st_mtime);
    if (age < 60 && age > -60) continue;
    if (QFile::remove(candidate)) removed << candidate;
  }
  return removed;
}

std::optional<QString> writeSettingsFileMakingFolder(const QString& path, const Settings& settings) {
  const QString folder = QFileInfo(path).absolutePath();
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
  if (error) {
    return failureMessage(path, folderReason(error.value(), QString::fromStdString(error.message())), Previous::None);
  }
  return writeSettingsFile(path, settings);
}

}  // namespace quillbee
