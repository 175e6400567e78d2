#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace quillbee::test {

// A scratch program folder; gAppPath points at it while the fixture lives.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  QString path() const { return dir_.path() + u'/'; }
  QString file(const QString& name) const { return path() + name; }
  void write(const QString& name, const QByteArray& content) const;
  QByteArray read(const QString& name) const;

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// A valid RIFF WAVE image: 16-bit mono silence of the given length.
QByteArray silentWave(double seconds, int rate = 22050);

}  // namespace quillbee::test
