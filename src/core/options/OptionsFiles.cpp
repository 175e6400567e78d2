#include "core/options/OptionsFiles.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <vector>

#include "core/base/RegularFile.h"
#include "core/options/Globals.h"
#include "core/options/Settings.h"

namespace quillbee {

namespace {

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

QString programSubfolder(const QString& configFolder) {
  return QDir::cleanPath(configFolder + u'/' + QLatin1String(kApplicationName)) + u'/';
}

}  // namespace

OptionsFiles chooseOptionsFiles(const QString& programFolder, bool installed, const QString& userFolder,
                                const QStringList& systemFolders) {
  const QString name = QLatin1String(kSettingsFileName);
  const QString beside = programFolder + name;
  if (!installed) return {{beside}, beside, false};
  OptionsFiles files;
  if (!userFolder.isEmpty()) {
    files.write = userFolder + name;
    files.read << files.write;
  }
  for (const QString& folder : systemFolders) files.read << folder + name;
  files.read << beside;
  files.inUserFolder = !files.write.isEmpty();
  return files;
}

bool isInstalledCopy(const QString& programFolder) {
  return pathKind(programFolder + QLatin1String(kInstalledMarkerName)).kind != FileKind::Missing;
}

QString userOptionsFolderFor(const QString& xdgConfigHome, const QString& home, const QString& accountHome) {
  if (QDir::isAbsolutePath(xdgConfigHome)) return programSubfolder(xdgConfigHome);
  if (QDir::isAbsolutePath(home)) return programSubfolder(home + QStringLiteral("/.config"));
  if (QDir::isAbsolutePath(accountHome)) return programSubfolder(accountHome + QStringLiteral("/.config"));
  return QString();
}

// The folder is found here rather than asked of QStandardPaths, whose answer it equals on an
// ordinary desktop, because of what that gives in the other cases: it takes a relative
// XDG_CONFIG_HOME as it is (a folder that moves with the working folder) and the same for the
// entries of XDG_CONFIG_DIRS, without HOME it names a folder at the root of the file system where
// the account still has a home, and it names the folder after whatever the application and
// organisation names are at the moment it is asked.
QString userOptionsFolder() {
  const QString home = qEnvironmentVariable("HOME");
  return userOptionsFolderFor(qEnvironmentVariable("XDG_CONFIG_HOME"), home,
                              QDir::isAbsolutePath(home) ? QString() : accountHome());
}

QStringList systemOptionsFoldersFor(const QString& xdgConfigDirs) {
  QStringList folders;
  for (const QString& dir : xdgConfigDirs.split(u':', Qt::SkipEmptyParts)) {
    if (QDir::isAbsolutePath(dir)) folders << programSubfolder(dir);
  }
  if (folders.isEmpty()) folders << programSubfolder(QStringLiteral("/etc/xdg"));
  folders.removeDuplicates();
  return folders;
}

QStringList systemOptionsFolders() { return systemOptionsFoldersFor(qEnvironmentVariable("XDG_CONFIG_DIRS")); }

OptionsFiles optionsFiles() {
  if (!isInstalledCopy(gAppPath)) return chooseOptionsFiles(gAppPath, false, QString(), {});
  return chooseOptionsFiles(gAppPath, true, userOptionsFolder(), systemOptionsFolders());
}

QString optionsFileToRead(const OptionsFiles& files) {
  for (const QString& file : files.read) {
    if (pathKind(file).kind == FileKind::Regular) return file;
  }
  return QString();
}

}  // namespace quillbee
