#include "ui/desktop/EndSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace quillbee {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The signal handler only notes the first signal and writes its number into a pipe; the event
// loop reads it.
int pipeEnds[2] = {-1, -1};
volatile sig_atomic_t firstSignal = 0;

extern "C" void onEndSignal(int signal) {
  const int saved = errno;
  if (firstSignal == 0) firstSignal = signal;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
  errno = saved;
}

}  // namespace

void endOnSignals() {
  if (pipeEnds[0] >= 0) return;
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    unsigned char number = 0;
    if (::read(pipeEnds[0], &number, 1) == 1) QCoreApplication::exit(128 + number);
  });
  struct sigaction action {};
  action.sa_handler = onEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : kEndSignals) sigaction(s, &action, nullptr);
}

int exitStatus(int loopStatus) {
  // The default first, so that a signal that comes meanwhile is either noted here or ends the
  // program itself.
  for (int s : kEndSignals) std::signal(s, SIG_DFL);
  return firstSignal != 0 ? 128 + firstSignal : loopStatus;
}

}  // namespace quillbee
