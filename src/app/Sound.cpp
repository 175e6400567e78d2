#include "app/Sound.h"

#include <QFile>
#include <chrono>
#include <thread>

#include "app/Globals.h"
#include "platform/WavePlayer.h"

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
  if (sound.isEmpty()) return;
  WavePlayer::instance().play(sound, mode == 0);
}

void WaitSeconds(float seconds) {
  using clock = std::chrono::steady_clock;
  const auto t0 = clock::now();
  for (;;) {
    const float elapsed = std::chrono::duration<float>(clock::now() - t0).count();
    if (!(elapsed < seconds)) return;
    std::this_thread::sleep_for(std::chrono::duration<float>(seconds - elapsed));
  }
}

}  // namespace quillbee
