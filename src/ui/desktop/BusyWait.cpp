#include "ui/desktop/BusyWait.h"

#include <unistd.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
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

#include "core/events/HandlerGate.h"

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
  bool done = false;           // the work has ended
  bool abandoned = false;      // the wait gave up on it
  QEventLoop* wait = nullptr;  // the wait's loop, while it runs
};

// Workers still running after their wait gave up.
std::atomic<int> gAbandonedRunning{0};

// Restores the mouse pointer however the wait ends.
struct BusyCursor {
  BusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

BusyEnd runWhileBusy(QWidget* parent, const QString& noticeName, const QString& title, const QString& text,
                     std::function<void()> work, std::chrono::milliseconds limit) {
  auto shared = std::make_shared<Shared>();
  std::thread worker([shared, work = std::move(work)]() mutable {
    work();
    work = nullptr;  // what it owns goes on this thread, where it was made
    const std::lock_guard lock(shared->mutex);
    shared->done = true;
    if (shared->abandoned) --gAbandonedRunning;
    // Wakes the wait, which then looks at `done`; a loop that is gone takes no call.
    if (shared->wait) QMetaObject::invokeMethod(shared->wait, &QEventLoop::quit, Qt::QueuedConnection);
  });

  // Not a box shown with execModal: the notice's own loop ends on the work, the limit or the
  // program's end, so the wait holds the gate itself.
  const ModalScope modal;
  BusyNotice notice(parent, text);
  notice.setObjectName(noticeName);
  notice.setWindowTitle(title);
  notice.show();
  BusyEnd end = BusyEnd::Done;
  {
    const BusyCursor busy;
    QEventLoop loop;
    bool timedOut = false;
    QTimer::singleShot(limit, &loop, [&] {
      timedOut = true;
      loop.quit();
    });
    bool done = false;
    {
      const std::lock_guard lock(shared->mutex);
      done = shared->done;
      if (!done) shared->wait = &loop;
    }
    // Sleeps until something happens: a paint, the worker's wake-up, the limit, or the end of
    // the program, which tells every event loop to quit (and one started after it returns at
    // once). Clicks and keys meant for the other windows are refused while the notice is up.
    if (!done) loop.exec();
    const std::lock_guard lock(shared->mutex);
    shared->wait = nullptr;
    if (!shared->done) {
      end = timedOut ? BusyEnd::TimedOut : BusyEnd::ProgramEnding;
      shared->abandoned = true;
      ++gAbandonedRunning;
    }
  }
  notice.hide();
  if (end == BusyEnd::Done) {
    worker.join();
  } else {
    worker.detach();
  }
  return end;
}

int leaveProgram(int status) {
  if (gAbandonedRunning.load() == 0) return status;
  std::fflush(nullptr);
  ::_exit(status);
}

}  // namespace quillbee
