#pragma once

#include <QString>

namespace quillbee {

// The program's name; it also names the program's folder among the user's configuration folders.
inline constexpr const char* kApplicationName = "Quillbee";

// Where the options are read at start-up and saved at exit.
struct OptionsFiles {
  QString read;
  QString write;
  bool inUserFolder = false;  // the save goes to the user's configuration folder, made first when missing
  bool operator==(const OptionsFiles&) const = default;
};

// Where the options live. A program folder that takes the save (a portable copy) keeps them in
// "vordan.ini" beside the program and never looks at the user's folder. Otherwise (an installed
// program) they are saved in the user's configuration folder, and read from there once a file is
// there, from beside the program until then. Without a user folder (`userFolder` empty) they stay
// beside the program. Both folders end with the separator.
OptionsFiles chooseOptionsFiles(const QString& programFolder, bool programTakesSave, const QString& userFolder,
                                bool userFileExists);

// Whether the program's folder takes the options: the folder can be written, or the file there is
// one that can be rewritten in place. Asked of the system the way the save asks it, so a disk that
// can only be read, or a folder of another user, does not. A locked file in a folder that can be
// written still keeps the options there: that copy is portable, and its save says that it failed.
bool programFolderTakesSave(const QString& programFolder);

// The user's folder for the program's options, ending with the separator, by the XDG rules:
// $XDG_CONFIG_HOME/Quillbee/ where that is an absolute path, otherwise ~/.config/Quillbee/. Without
// a usable HOME the account's home folder (`accountHome`) is taken; empty when none is known.
QString userOptionsFolderFor(const QString& xdgConfigHome, const QString& home, const QString& accountHome);

// The same for this process: the folder that QStandardPaths::AppConfigLocation names for the
// program, found from the environment and the user's account.
QString userOptionsFolder();

// Where the options of the program in gAppPath are, as things stand on this machine now.
OptionsFiles optionsFiles();

}  // namespace quillbee
