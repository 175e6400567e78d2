#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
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

// Fills the globals from gAppPath + "vordan.ini"; a missing or unreadable file gives the defaults.
void ReadSettings();

// Replaces gAppPath + "vordan.ini" with the globals' values. The old file is replaced only
// once the new one is complete, so a failed save leaves it as it was. Returns a message
// naming the file and the reason when the save fails.
std::optional<QString> WriteSettings();

}  // namespace quillbee
