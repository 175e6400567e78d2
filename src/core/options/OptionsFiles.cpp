#include "core/options/OptionsFiles.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include "core/base/RegularFile.h"
#include "core/options/Globals.h"
#include "core/options/Settings.h"

namespace quillbee {

namespace {

bool writable(const QString& path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }

// The home folder of the account the program runs as, from the password database.
QString accountHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) {
    return QString();
  }
  return QFile::decodeName(found->pw_dir);
}

}  // namespace

OptionsFiles chooseOptionsFiles(const QString& programFolder, bool programTakesSave, const QString& userFolder,
                                bool userFileExists) {
  const QString name = QLatin1String(kSettingsFileName);
  const QString beside = programFolder + name;
  if (programTakesSave || userFolder.isEmpty()) return {beside, beside, false};
  const QString user = userFolder + name;
  return {userFileExists ? user : beside, user, true};
}

bool programFolderTakesSave(const QString& programFolder) {
  const QString file = programFolder + QLatin1String(kSettingsFileName);
  const PathKind kind = pathKind(file);
  if (kind.kind != FileKind::Regular) return writable(programFolder);
  // A link is saved through: the new file is made beside the file it leads to.
  const QString target = kind.link ? QFileInfo(file).canonicalFilePath() : file;
  return writable(QFileInfo(target).absolutePath()) || writable(target);
}

QString userOptionsFolderFor(const QString& xdgConfigHome, const QString& home, const QString& accountHome) {
  QString config;
  if (QDir::isAbsolutePath(xdgConfigHome)) {
    config = xdgConfigHome;
  } else if (QDir::isAbsolutePath(home)) {
    config = home + QStringLiteral("/.config");
  } else if (QDir::isAbsolutePath(accountHome)) {
    config = accountHome + QStringLiteral("/.config");
  } else {
    return QString();
  }
  return QDir::cleanPath(config + u'/' + QLatin1String(kApplicationName)) + u'/';
}

QString userOptionsFolder() {
  const QString home = qEnvironmentVariable("HOME");
  return userOptionsFolderFor(qEnvironmentVariable("XDG_CONFIG_HOME"), home,
                              QDir::isAbsolutePath(home) ? QString() : accountHome());
}

OptionsFiles optionsFiles() {
  if (programFolderTakesSave(gAppPath)) return chooseOptionsFiles(gAppPath, true, QString(), false);
  const QString user = userOptionsFolder();
  const bool userFileExists =
      !user.isEmpty() && pathKind(user + QLatin1String(kSettingsFileName)).kind == FileKind::Regular;
  return chooseOptionsFiles(gAppPath, false, user, userFileExists);
}

}  // namespace quillbee
