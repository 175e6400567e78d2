#include "app/Sound.h"

#include <QFile>

#include "app/DesktopPacing.h"
#include "app/Globals.h"

namespace quillbee {

QByteArray LoadWave(const QString& fileName) {
  QFile file(gAppPath + fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray content;
  for (;;) {
    const QByteArray block = file.read(1024);
    if (block.isEmpty()) break;
    content += block;
  }
  if (file.error() != QFileDevice::NoError) return {};
  return content;
}

void PlayWave(const QByteArray& sound, std::int16_t mode) {
  if (sound.isEmpty()) return;  // no sound, and the one playing plays on
  pacing().play(sound, mode == 0);
}

void WaitSeconds(float seconds) { pacing().wait(seconds); }

}  // namespace quillbee
