// Starts the program as it starts for a child, does a whole practice run (twenty answers, two
// of them wrong, the results and the review to its end) with the real sounds and pauses, and
// prints what the process held in memory: "peak_kb rss_kb anon_kb file_kb".
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>

#include "ui/about/frmAbout.h"
#include "ui/app/Program.h"
#include "ui/desktop/Startup.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/ThreeDButton.h"

namespace {

long statusKb(const QByteArray& status, const char* field) {
  const qsizetype at = status.indexOf(field);
  if (at < 0) return -1;
  return status.mid(at + qstrlen(field)).trimmed().split(' ').value(0).toLong();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  quillbee::prepareProgram();

  // The program folder: the staged one's sounds and help, with options of its own.
  QTemporaryDir dir;
  const QString stage = QString::fromLocal8Bit(argc > 1 ? argv[1] : ".");
  for (const char* f : {"tada.wav", "uhoh.wav", "ding.wav", "single.wav", "boing.wav", "vordan.hlp"})
    QFile::copy(stage + u'/' + QLatin1String(f), dir.path() + u'/' + QLatin1String(f));
  QFile ini(dir.path() + QStringLiteral("/vordan.ini"));
  if (!ini.open(QIODevice::WriteOnly)) return 1;
  ini.write("1\r\n3,7\r\n0,0,1,0,-1\r\n1,4,0\r\n");
  ini.close();
  quillbee::setEndProgram([] {});

  quillbee::Program program(dir.path());
  program.about().show();
  QCoreApplication::processEvents();
  program.about().Command1->click();
  frmTable& w = *program.main();
  QCoreApplication::processEvents();

  w.cmdStart->click();
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents();
    const int answer = i % 10 == 3 ? w.run.mAnswer + 1 : w.run.mAnswer;  // two wrong
    const QString typed = QString::number(answer).rightJustified(w.run.mDigitsNeeded, u'0').right(w.run.mDigitsNeeded);
    for (QChar c : typed) {
      std::int16_t key = static_cast<std::int16_t>(c.unicode());
      w.picPractice_KeyPress(key);
    }
  }
  w.cmdStart->click();
  QCoreApplication::processEvents();
  w.cmdResults->click();
  while (w.cmdRevNext->isVisible()) w.cmdRevNext->click();
  w.cmdRevStop->click();
  QCoreApplication::processEvents();

  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 1;
  const QByteArray s = status.readAll();
  std::printf("%ld %ld %ld %ld\n", statusKb(s, "VmHWM:"), statusKb(s, "VmRSS:"), statusKb(s, "RssAnon:"),
              statusKb(s, "RssFile:"));
  return 0;
}
