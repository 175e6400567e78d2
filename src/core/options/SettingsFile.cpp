// Reading and writing the settings file at a given path, safe against full disks, folders that
// cannot be written and paths that are not regular files.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/base/RegularFile.h"
#include "core/base/SafeWrite.h"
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
      //: The end of the message at Exit when the options were not saved (%3 of "Quillbee could not
      //: save its options to the file"): the file that held them is as it was.
      after = QCoreApplication::translate("Options", "The previous file is unchanged.");
      break;
    case Previous::None:
      //: The end of the message at Exit when the options were not saved (%3 of "Quillbee could not
      //: save its options to the file"): there was no file, and none is left behind.
      after = QCoreApplication::translate("Options", "There was no previous file, and none has been made.");
      break;
    case Previous::LeftAlone:
      //: The end of the message at Exit when the options were not saved (%3 of "Quillbee could not
      //: save its options to the file"), their file being a folder or a device: it is left alone.
      after = QCoreApplication::translate("Options", "It has been left as it is.");
      break;
    case Previous::MayBeIncomplete:
      //: The end of the message at Exit when the options were not saved (%3 of "Quillbee could not
      //: save its options to the file"): the old file could not be put back.
      after =
          QCoreApplication::translate("Options", "The previous file could not be put back and may now be incomplete.");
      break;
  }
  //: The message at Exit when the options cannot be saved: %1 the options file's name (write your
  //: quotation marks around it), %2 why (a sentence of this context, said of that file), %3 what
  //: became of the old file (another sentence of this context).
  return QCoreApplication::translate("Options",
                                     "Quillbee could not save its options to the file \"%1\".\n\n%2\n\n"
                                     "The options chosen since Quillbee started have not been saved. %3")
      .arg(path, reason, after);
}

QString notRegularReason(const PathKind& kind) {
  const bool link = kind.link;
  switch (kind.kind) {
    case FileKind::Folder:
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      if (link) return QCoreApplication::translate("Options", "It is a link to a folder, not to a file.");
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      return QCoreApplication::translate("Options", "It is a folder, not a file.");
    case FileKind::Pipe:
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      if (link) return QCoreApplication::translate("Options", "It is a link to a named pipe, not to a file.");
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      return QCoreApplication::translate("Options", "It is a named pipe, not a file.");
    case FileKind::Device:
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      if (link) return QCoreApplication::translate("Options", "It is a link to a device, not to a file.");
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      return QCoreApplication::translate("Options", "It is a device, not a file.");
    case FileKind::Socket:
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      if (link) return QCoreApplication::translate("Options", "It is a link to a socket, not to a file.");
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      return QCoreApplication::translate("Options", "It is a socket, not a file.");
    case FileKind::Missing:
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      return QCoreApplication::translate("Options", "It is a link to a file that does not exist.");
    case FileKind::Regular:
    case FileKind::Other:
      break;
  }
  //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
  if (link) return QCoreApplication::translate("Options", "It is a link to something that is not a file.");
  //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
  return QCoreApplication::translate("Options", "It is not a file.");
}

QString readOnlyDisk() {
  //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
  return QCoreApplication::translate("Options", "The disk it is on can only be read, not written.");
}

// Why the save failed, in plain words.
QString saveReason(const WriteFailure& failure, const PathKind& kind) {
  switch (failure.kind) {
    case WriteFailure::Kind::DiskFull:
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      return QCoreApplication::translate("Options", "There is no room left on the disk.");
    case WriteFailure::Kind::TooLarge:
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      return QCoreApplication::translate("Options", "The file would be larger than the system allows.");
    case WriteFailure::Kind::ReadOnly:
      return readOnlyDisk();
    case WriteFailure::Kind::NotAllowed:
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      if (failure.theFileItself)
        return QCoreApplication::translate("Options", "Quillbee is not allowed to change that file.");
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      return QCoreApplication::translate("Options", "Quillbee is not allowed to write in the folder that holds it.");
    case WriteFailure::Kind::NoFolder:
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      return QCoreApplication::translate("Options", "The folder that should hold it does not exist.");
    case WriteFailure::Kind::NotAFile:
      return notRegularReason(kind);
    case WriteFailure::Kind::UntrustedLink:
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      return QCoreApplication::translate("Options",
                                         "It is a link that another user made, or one in a folder that other users "
                                         "can change, so Quillbee does not follow it.");
    case WriteFailure::Kind::Other:
      break;
  }
  //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
  if (failure.error == EIO) return QCoreApplication::translate("Options", "The disk reported an error while writing.");
  //: Why the options were not saved (%2 of "Quillbee could not save its options to the file"), %1
  //: the system's own words for why.
  return QCoreApplication::translate("Options", "The system reported: %1.").arg(failure.systemText);
}

// Why the folder that should hold the file could not be made, in plain words.
QString folderReason(int error, const QString& systemText) {
  switch (error) {
    case EEXIST:
    case ENOTDIR:
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      return QCoreApplication::translate("Options",
                                         "The folder that should hold it cannot be made: a file is in its way.");
    case EACCES:
    case EPERM:
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file").
      return QCoreApplication::translate("Options", "Quillbee is not allowed to make the folder that should hold it.");
    case EROFS:
      return readOnlyDisk();
    case ENOSPC:
    case EDQUOT:
      return QCoreApplication::translate("Options", "There is no room left on the disk.");
    default:
      //: Why the options were not saved (%2 of "Quillbee could not save its options to the file"), %1
      //: the system's own words for why.
      return QCoreApplication::translate("Options",
                                         "The folder that should hold it cannot be made. The system reported: %1.")
          .arg(systemText);
  }
}

}  // namespace

Settings readSettingsFile(const QString& path) {
  const FileRead file = readRegularFile(path, kMaxSettingsBytes);
  return parseSettings(file.status == FileRead::Status::Read ? QByteArrayView(file.data) : QByteArrayView());
}

std::optional<QString> writeSettingsFile(const QString& path, const Settings& settings) {
  const PathKind kind = pathKind(path);
  // Only the options are rewritten in place where their folder cannot be written: a portable
  // copy in a folder that its user may not add files to still keeps its options.
  const std::optional<WriteFailure> failure =
      writeFileSafely(path, serializeSettings(settings), InPlace::WithPutBackOnly);
  if (!failure) return std::nullopt;
  Previous previous = kind.kind == FileKind::Regular ? Previous::Unchanged : Previous::None;
  if (failure->kind == WriteFailure::Kind::NotAFile || failure->kind == WriteFailure::Kind::UntrustedLink) {
    previous = Previous::LeftAlone;
  }
  if (failure->oldFileDamaged) previous = Previous::MayBeIncomplete;
  return failureMessage(path, saveReason(*failure, kind), previous);
}

QStringList removeStaleSaveFiles(const QString& path, const QDateTime& now) {
  return removeLeftoverTemporaryFiles(path, now);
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
