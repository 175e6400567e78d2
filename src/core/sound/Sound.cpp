#include "core/sound/Sound.h"

#include "core/base/RegularFile.h"
#include "core/options/Globals.h"
#include "core/sound/Pacing.h"

namespace quillbee {

namespace {

// A sound far longer than any the program plays (several minutes); a larger file is taken as
// no sound rather than read into memory.
constexpr qint64 kLongestSoundBytes = 16 << 20;

}  // namespace

QByteArray LoadWave(const QString& fileName) {
  // Only a regular file is read: a named pipe or a device under a sound's name would otherwise
  // hold up the window that loads it.
  const FileRead file = readRegularFile(gAppPath + fileName, kLongestSoundBytes);
  if (file.status != FileRead::Status::Read || file.truncated) return {};
  return file.data;
}

void PlayWave(const QByteArray& sound, std::int16_t mode) {
  if (sound.isEmpty()) return;  // no sound, and the one playing plays on
  pacing().play(sound, mode == 0);
}

void WaitSeconds(float seconds) { pacing().wait(seconds); }

}  // namespace quillbee
