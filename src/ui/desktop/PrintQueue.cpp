#include "ui/desktop/PrintQueue.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <memory>

#include "ui/desktop/LibrarySymbols.h"

namespace quillbee {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait on the server looks at the time left.
constexpr double kCheckSeconds = 0.2;

// The few functions of CUPS's library that the program uses, looked up the first time a worksheet
// is printed: the program starts without the library and the many it brings with it.
struct Cups {
  decltype(&cupsServer) server = nullptr;
  decltype(&ippPort) port = nullptr;
  decltype(&cupsEncryption) encryption = nullptr;
  decltype(&httpConnect2) connect = nullptr;
  decltype(&httpSetTimeout) setTimeout = nullptr;
  decltype(&httpClose) close = nullptr;
  decltype(&cupsGetNamedDest) getNamedDest = nullptr;
  decltype(&cupsGetOption) getOption = nullptr;
  decltype(&cupsFreeDests) freeDests = nullptr;
  decltype(&cupsLastError) lastError = nullptr;
};

// CUPS's library, loaded once (it stays loaded); nothing where it is not installed.
const Cups* cups() {
  static const Cups* loaded = []() -> const Cups* {
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static Cups c;
    const bool all =
        findSymbol(library, "cupsServer", c.server) && findSymbol(library, "ippPort", c.port) &&
        findSymbol(library, "cupsEncryption", c.encryption) && findSymbol(library, "httpConnect2", c.connect) &&
        findSymbol(library, "httpSetTimeout", c.setTimeout) && findSymbol(library, "httpClose", c.close) &&
        findSymbol(library, "cupsGetNamedDest", c.getNamedDest) && findSymbol(library, "cupsGetOption", c.getOption) &&
        findSymbol(library, "cupsFreeDests", c.freeDests) && findSymbol(library, "cupsLastError", c.lastError);
    return all ? &c : nullptr;
  }();
  return loaded;
}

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

QString option(const Cups& c, const cups_dest_t& dest, const char* name) {
  return QString::fromUtf8(c.getOption(name, dest.num_options, dest.options));
}

}  // namespace

DefaultPrinter lookUpDefaultPrinter(std::chrono::milliseconds budget) {
  DefaultPrinter found;
  const Cups* c = cups();
  if (!c) return found;  // without CUPS's library there is no print server to ask
  Deadline deadline{Clock::now() + budget};
  int cancel = 0;
  const int msec = static_cast<int>(budget.count());
  const auto closeHttp = [c](http_t* http) { c->close(http); };
  const std::unique_ptr<http_t, decltype(closeHttp)> http(
      c->connect(c->server(), c->port(), nullptr, AF_UNSPEC, c->encryption(), 1, msec, &cancel), closeHttp);
  if (!http) {
    found.server = Clock::now() >= deadline.end ? DefaultPrinter::Server::Silent : DefaultPrinter::Server::Absent;
    return found;
  }
  c->setTimeout(http.get(), kCheckSeconds, keepWaiting, &deadline);
  // The user's own choice of default (lpoptions, LPDEST, PRINTER) comes first, then the server's.
  const auto freeDest = [c](cups_dest_t* dest) { c->freeDests(1, dest); };
  const std::unique_ptr<cups_dest_t, decltype(freeDest)> dest(c->getNamedDest(http.get(), nullptr, nullptr), freeDest);
  if (deadline.passed) {
    found.server = DefaultPrinter::Server::Silent;
    return found;
  }
  found.server = DefaultPrinter::Server::Answered;
  if (!dest) return found;
  found.name = QString::fromUtf8(dest->name);
  // Only a printer that says so refuses jobs; one that does not give its state is tried.
  found.acceptingJobs = option(*c, *dest, "printer-is-accepting-jobs") != QLatin1String("false");
  found.paused = option(*c, *dest, "printer-state").toInt() == IPP_PSTATE_STOPPED;
  return found;
}

bool lastJobTaken() {
  const Cups* c = cups();
  return !c || c->lastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

}  // namespace quillbee
