// Starts as the program does and ends once the start-up window has been painted.
//   startup_probe [PROGRAM_FOLDER]
// With QUILLBEE_PROBE_TIMES set it prints the milliseconds each step took: the application object,
// the program's preparation, the start-up window built, shown, and its first paint.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

#include "ui/about/frmAbout.h"
#include "ui/app/Program.h"
#include "ui/desktop/Startup.h"

namespace {

// Whether the window has been sent a paint event.
class PaintSeen : public QObject {
 public:
  bool seen = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) seen = true;
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  const qint64 made = clock.nsecsElapsed();
  quillbee::prepareProgram();
  const qint64 prepared = clock.nsecsElapsed();
  quillbee::Program program(QString::fromLocal8Bit(argc > 1 ? argv[1] : "."));
  frmAbout& about = program.about();
  const qint64 built = clock.nsecsElapsed();
  PaintSeen paint;
  about.installEventFilter(&paint);
  about.show();
  const qint64 shown = clock.nsecsElapsed();
  // The paint comes as the window system exposes the window; it has ended when the events that
  // brought it have been handled.
  while (!paint.seen) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QApplication::processEvents();
  const qint64 painted = clock.nsecsElapsed();
  if (std::getenv("QUILLBEE_PROBE_TIMES"))
    std::printf("%.2f %.2f %.2f %.2f %.2f\n", made / 1e6, (prepared - made) / 1e6, (built - prepared) / 1e6,
                (shown - built) / 1e6, (painted - shown) / 1e6);
  return 0;
}
