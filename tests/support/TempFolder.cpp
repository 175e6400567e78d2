#include "support/TempFolder.h"

#include <QFile>
#include <QtEndian>

#include "core/options/Globals.h"

namespace quillbee::test {

TempFolder::TempFolder() : previous_(gAppPath) { gAppPath = path(); }
TempFolder::~TempFolder() { gAppPath = previous_; }

void TempFolder::write(const QString& name, const QByteArray& content) const {
  QFile f(file(name));
  if (f.open(QIODevice::WriteOnly)) f.write(content);
}

QByteArray TempFolder::read(const QString& name) const {
  QFile f(file(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray silentWave(double seconds, int rate) {
  const auto samples = static_cast<quint32>(seconds * rate);
  const quint32 dataBytes = samples * 2;
  QByteArray w;
  auto u32 = [&](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    w.append(b, 4);
  };
  auto u16 = [&](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    w.append(b, 2);
  };
  w += "RIFF";
  u32(36 + dataBytes);
  w += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<quint32>(rate));
  u32(static_cast<quint32>(rate) * 2);
  u16(2);
  u16(16);
  w += "data";
  u32(dataBytes);
  w.append(QByteArray(static_cast<qsizetype>(dataBytes), '\0'));
  return w;
}

}  // namespace quillbee::test
