#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace quillbee {

inline constexpr const char* kSettingsFileName = "vordan.ini";

// The eleven values of the settings file, in the file's order.
struct Settings {
  std::int16_t mode = 0;
  std::int16_t studyType = 3;
  std::int16_t studyFactor = 1;
  std::array<std::int16_t, 5> practiceTypes{0, 0, 0, 1, 0};  // elements 1..4
  std::int16_t practiceFactor = -1;
  std::int16_t timerMode = 0;
  std::int16_t timeLimit = 4;
  std::int16_t delay = 1000;
  bool operator==(const Settings&) const = default;
};

// The values that come with the program (the same as the shipped file).
Settings defaultSettings();

// Reads the values one after the other: commas, spaces, tabs and line breaks all separate
// them. A value that is missing, not a whole number, or outside its range keeps its default.
Settings parseSettings(QByteArrayView text);

// Four lines, each ended by CR LF, values separated by commas.
QByteArray serializeSettings(const Settings& settings);

Settings settingsFromGlobals();
void settingsToGlobals(const Settings& settings);

// Reads the settings kept at `path`. A file that is missing or unreadable, or that is not a
// regular file (nor a link to one), gives the defaults; a named pipe is never waited on.
Settings readSettingsFile(const QString& path);

// Replaces the file at `path` with `settings`, through the safe writer (core/base/SafeWrite.h):
// the old file is replaced only once the new one is completely written, so a failed save leaves
// it as it was; where the folder cannot be written but the file can, the file is rewritten in
// place (and put back as it was if that fails). A path that is not a regular file (nor a link to
// one) is left alone. A link of the user's own or root's, in a folder no other user may change,
// is followed and stays a link; any other link is left alone, and so is the file it leads to.
// When the save fails, gives a message for the user that names the file, says why in plain words
// and what became of the previous file.
std::optional<QString> writeSettingsFile(const QString& path, const Settings& settings);

// The same, after making the folder that holds `path` (and the folders above it) where missing.
// When the folder cannot be made, the message says why.
std::optional<QString> writeSettingsFileMakingFolder(const QString& path, const Settings& settings);

// Removes what saves of `path` that were killed half-way left beside it: the safe writer's own
// temporary files of that name (".vordan.ini.quillbee-save-" and six letters or digits,
// isTemporaryNameOf in core/base/SafeWrite.h) that are
// regular files of the user the program runs as and were not changed for a minute before `now`,
// so a save that another copy of the program is making just then is left alone. Nothing else is
// touched: a "vordan.ini.backup" or "vordan.ini.ABCDEF" may be a user's own. Gives the files
// removed.
QStringList removeStaleSaveFiles(const QString& path, const QDateTime& now);

// Fills the globals from the options file where the options live (core/options/OptionsFiles.h),
// after clearing away what a save killed half-way left beside it.
void ReadSettings();

// Writes the globals' values to "vordan.ini" where the options live; gives the message when that
// fails.
std::optional<QString> WriteSettings();

}  // namespace quillbee
