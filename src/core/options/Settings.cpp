#include "core/options/Settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <charconv>
#include <vector>

#include "core/options/Globals.h"
#include "core/options/OptionRanges.h"
#include "core/options/OptionsFiles.h"

namespace quillbee {

namespace {

bool isSeparator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The first `count` values of the text; an entry is empty where the token is not a whole
// number that fits 16 bits, and missing values are absent.
std::vector<std::optional<std::int16_t>> tokens(QByteArrayView text, std::size_t count) {
  std::vector<std::optional<std::int16_t>> out;
  const char* p = text.data();
  const char* end = p + text.size();
  while (out.size() < count) {
    while (p != end && isSeparator(*p)) ++p;
    if (p == end) break;
    const char* start = p;
    while (p != end && !isSeparator(*p)) ++p;
    const char* first = (*start == '+' && p - start > 1) ? start + 1 : start;
    std::int16_t value = 0;
    const auto [ptr, ec] = std::from_chars(first, p, value);
    if (ec == std::errc() && ptr == p) {
      out.emplace_back(value);
    } else {
      out.emplace_back(std::nullopt);
    }
  }
  return out;
}

}  // namespace

Settings defaultSettings() { return Settings{}; }

Settings parseSettings(QByteArrayView text) {
  // A text editor may begin the file with a UTF-8 byte-order mark.
  if (text.startsWith(QByteArrayView("\xEF\xBB\xBF"))) text = text.sliced(3);
  Settings s = defaultSettings();
  const auto values = tokens(text, 11);
  auto take = [&](std::size_t index, std::int16_t& field, int lo, int hi) {
    if (index < values.size() && values[index] && *values[index] >= lo && *values[index] <= hi) field = *values[index];
  };
  take(0, s.mode, 0, 1);
  take(1, s.studyType, 1, 4);
  take(2, s.studyFactor, 0, 9);
  for (std::size_t i = 1; i <= 4; ++i) take(2 + i, s.practiceTypes[i], 0, 1);
  take(7, s.practiceFactor, -1, 9);
  take(8, s.timerMode, 0, 2);
  take(9, s.timeLimit, kTimeLimitRange.lowest, kTimeLimitRange.highest);
  take(10, s.delay, kDelayRange.lowest, kDelayRange.highest);
  return s;
}

QByteArray serializeSettings(const Settings& s) {
  const QByteArray crlf("\r\n");
  auto n = [](int v) { return QByteArray::number(v); };
  QByteArray out;
  out += n(s.mode) + crlf;
  out += n(s.studyType) + ',' + n(s.studyFactor) + crlf;
  out += n(s.practiceTypes[1]) + ',' + n(s.practiceTypes[2]) + ',' + n(s.practiceTypes[3]) + ',' +
         n(s.practiceTypes[4]) + ',' + n(s.practiceFactor) + crlf;
  out += n(s.timerMode) + ',' + n(s.timeLimit) + ',' + n(s.delay) + crlf;
  return out;
}

Settings settingsFromGlobals() {
  Settings s;
  s.mode = gMode;
  s.studyType = gStudyType;
  s.studyFactor = gStudyFactor;
  s.practiceTypes = gPracticeTypes;
  s.practiceTypes[0] = 0;
  s.practiceFactor = gPracticeFactor;
  s.timerMode = gTimerMode;
  s.timeLimit = gTimeLimit;
  s.delay = gDelay;
  return s;
}

void settingsToGlobals(const Settings& s) {
  gMode = s.mode;
  gStudyType = s.studyType;
  gStudyFactor = s.studyFactor;
  for (std::size_t i = 1; i <= 4; ++i) gPracticeTypes[i] = s.practiceTypes[i];
  gPracticeFactor = s.practiceFactor;
  gTimerMode = s.timerMode;
  gTimeLimit = s.timeLimit;
  gDelay = s.delay;
}

void ReadSettings() {
  const OptionsFiles files = optionsFiles();
  if (!files.write.isEmpty()) removeStaleSaveFiles(files.write, QDateTime::currentDateTimeUtc());
  settingsToGlobals(readSettingsFile(optionsFileToRead(files)));
}

std::optional<QString> WriteSettings() {
  const OptionsFiles files = optionsFiles();
  if (files.write.isEmpty()) {
    //: The message at Exit when the options cannot be saved because no folder is known to keep them
    //: in (the user's home folder is not set).
    return QCoreApplication::translate(
        "Options",
        "Quillbee could not save its options.\n\n"
        "No folder is known to keep them in: HOME is not set, and the account has no home folder.\n\n"
        "The options chosen since Quillbee started have not been saved.");
  }
  return files.inUserFolder ? writeSettingsFileMakingFolder(files.write, settingsFromGlobals())
                            : writeSettingsFile(files.write, settingsFromGlobals());
}

}  // namespace quillbee
