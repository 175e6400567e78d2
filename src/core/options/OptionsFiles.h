#pragma once

#include <QString>
#include <QStringList>

namespace quillbee {

// The program's name; it also names the program's folder among the configuration folders.
inline constexpr const char* kApplicationName = "Quillbee";

// The file that makes a program folder an installed copy. The package (and any `cmake --install`)
// puts it beside the program; a folder without it, such as the build's staged folder, is a
// portable copy. Only its presence counts.
inline constexpr const char* kInstalledMarkerName = "installed";

// Where the options are read at start-up and saved at exit.
struct OptionsFiles {
  QStringList read;           // the files to read, first choice first: the first one there is read
  QString write;              // where Exit saves them; empty when no folder is known to save in
  bool inUserFolder = false;  // the save goes to the user's configuration folder, made first when missing
  bool operator==(const OptionsFiles&) const = default;
};

// Where the options live. A portable copy reads and saves "vordan.ini" beside the program, and
// nothing else. An installed copy never writes its own folder, even when run by root: it saves in
// the user's configuration folder, and reads the user's file, then the system-wide defaults
// (`systemFolders` in order, for example a school lab's /etc/xdg/Quillbee/), then the file that
// came with the program. Without a user folder (`userFolder` empty) an installed copy still reads
// the defaults but has nowhere to save. All folders end with the separator.
OptionsFiles chooseOptionsFiles(const QString& programFolder, bool installed, const QString& userFolder,
                                const QStringList& systemFolders);

// Whether the program in `programFolder` is an installed copy: the marker file is there.
bool isInstalledCopy(const QString& programFolder);

// The user's folder for the program's options, ending with the separator, by the XDG rules:
// $XDG_CONFIG_HOME/Quillbee/ where that is an absolute path, otherwise ~/.config/Quillbee/. Without
// a usable HOME the account's home folder (`accountHome`) is taken; empty when none is known.
QString userOptionsFolderFor(const QString& xdgConfigHome, const QString& home, const QString& accountHome);

// The same for this process, from the environment and the user's account: the folder that
// QStandardPaths::AppConfigLocation names for the program on an ordinary desktop.
QString userOptionsFolder();

// The folders of the system-wide defaults, most important first, each ending with the separator:
// Quillbee/ in every absolute folder of the colon-separated `xdgConfigDirs`, or in /etc/xdg when
// that names none.
QStringList systemOptionsFoldersFor(const QString& xdgConfigDirs);

// The same for this process, from $XDG_CONFIG_DIRS.
QStringList systemOptionsFolders();

// Where the options of the program in gAppPath are, as things stand on this machine now.
OptionsFiles optionsFiles();

// The file that start-up reads: the first of `files.read` that is a regular file (or a link to
// one); empty when there is none, and the built-in defaults are used.
QString optionsFileToRead(const OptionsFiles& files);

}  // namespace quillbee
