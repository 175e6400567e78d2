#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace quillbee {

// The whole content of gAppPath + fileName, or an empty sound when it cannot be read, is not a
// regular file, or is larger than any sound (16 MB).
QByteArray LoadWave(const QString& fileName);

// Plays an in-memory wave image after stopping the sound now playing. mode 0 waits until the
// sound has finished, 1 returns at once. An empty sound does nothing (and stops nothing).
void PlayWave(const QByteArray& sound, std::int16_t mode);

// Waits `seconds` (0 or less returns at once) on a monotonic clock, handling none of the child's
// input meanwhile. Both this and PlayWave pass time through pacing() (core/sound/Pacing.h),
// which tests replace.
void WaitSeconds(float seconds);

}  // namespace quillbee
