#include "ui/desktop/BusyWait.h"

#include <unistd.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include "core/sound/HandlerGate.h"

namespace quillbee {

namespace {

// A notice with no button: it goes when the wait is over, and Esc or the window's close
// button do not take it away before.
class BusyNotice : public QDialog {
 public:
  BusyNotice(QWidget* parent, const QString& text) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("noticeText"));
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0);  // moves to and fro: under way, for no known time
    bar->setTextVisible(false);
    bar->setAccessibleName(text);
    layout->addWidget(label);
    layout->addWidget(bar);
  }
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// The state the waiting side and the worker share; the worker may outlive the wait.
struct Shared {
  std::mutex mutex;
  bool done = false;       // the work has ended
  bool abandoned = false;  // the wait gave up on it
};

// Workers still running after their wait gave up.
std::atomic<int> gAbandonedRunning{0};

// A worker that was given up on may still sit in a library call when the program ends. The
// program then ends without running its exit code under that worker's feet: it has nothing
// left to save by then.
void endWithoutAbandonedWorkers() {
  static std::once_flag once;
  std::call_once(once, [] {
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
      if (gAbandonedRunning.load() == 0) return;
      std::fflush(nullptr);
      ::_exit(0);
    });
  });
}

}  // namespace

bool runWhileBusy(QWidget* parent, const QString& noticeName, const QString& title, const QString& text,
                  std::function<void()> work, std::chrono::milliseconds limit) {
  auto shared = std::make_shared<Shared>();
  std::thread worker([shared, work = std::move(work)]() mutable {
    work();
    work = nullptr;  // what it owns goes on this thread, where it was made
    {
      const std::lock_guard lock(shared->mutex);
      shared->done = true;
      if (shared->abandoned) --gAbandonedRunning;
    }
    // Wakes the waiting side, which then looks at `done`.
    if (QCoreApplication* app = QCoreApplication::instance()) {
      QMetaObject::invokeMethod(
          app, [] {}, Qt::QueuedConnection);
    }
  });

  const ModalScope modal;
  BusyNotice notice(parent, text);
  notice.setObjectName(noticeName);
  notice.setWindowTitle(title);
  notice.show();
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  const QDeadlineTimer deadline(limit);
  QTimer wake;  // so that the wait looks at the clock once the limit is reached
  wake.setSingleShot(true);
  wake.start(limit);
  bool done = false;
  for (;;) {
    {
      const std::lock_guard lock(shared->mutex);
      done = shared->done;
      if (!done && deadline.hasExpired()) {
        shared->abandoned = true;
        ++gAbandonedRunning;
      }
    }
    if (done || deadline.hasExpired()) break;
    // Sleeps until something happens: a paint, the worker's wake-up, the limit. Clicks and keys
    // meant for the other windows are refused while the notice is up.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  QGuiApplication::restoreOverrideCursor();
  notice.hide();
  if (done) {
    worker.join();
    return true;
  }
  endWithoutAbandonedWorkers();
  worker.detach();
  return false;
}

}  // namespace quillbee
