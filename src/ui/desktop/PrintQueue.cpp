#include "ui/desktop/PrintQueue.h"

#include <cups/cups.h>

#include <memory>

namespace quillbee {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait on the server looks at the time left.
constexpr double kCheckSeconds = 0.2;

struct Deadline {
  Clock::time_point end;
  bool passed = false;
};

// Called by the connection whenever the server has been silent for kCheckSeconds: go on
// waiting while the budget lasts.
int keepWaiting(http_t*, void* data) {
  auto* deadline = static_cast<Deadline*>(data);
  if (Clock::now() < deadline->end) return 1;
  deadline->passed = true;
  return 0;
}

QString option(const cups_dest_t& dest, const char* name) {
  return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

}  // namespace

DefaultPrinter lookUpDefaultPrinter(std::chrono::milliseconds budget) {
  DefaultPrinter found;
  Deadline deadline{Clock::now() + budget};
  int cancel = 0;
  const int msec = static_cast<int>(budget.count());
  const std::unique_ptr<http_t, HttpClose> http(
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, msec, &cancel));
  if (!http) {
    found.server = Clock::now() >= deadline.end ? DefaultPrinter::Server::Silent : DefaultPrinter::Server::Absent;
    return found;
  }
  httpSetTimeout(http.get(), kCheckSeconds, keepWaiting, &deadline);
  // The user's own choice of default (lpoptions, LPDEST, PRINTER) comes first, then the server's.
  const std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
  if (deadline.passed) {
    found.server = DefaultPrinter::Server::Silent;
    return found;
  }
  found.server = DefaultPrinter::Server::Answered;
  if (!dest) return found;
  found.name = QString::fromUtf8(dest->name);
  // Only a printer that says so refuses jobs; one that does not give its state is tried.
  found.acceptingJobs = option(*dest, "printer-is-accepting-jobs") != QLatin1String("false");
  found.paused = option(*dest, "printer-state").toInt() == IPP_PSTATE_STOPPED;
  return found;
}

bool lastJobTaken() { return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE; }

}  // namespace quillbee
