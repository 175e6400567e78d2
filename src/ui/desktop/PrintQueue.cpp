#include "ui/desktop/PrintQueue.h"

#include <cups/cups.h>
#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <QFile>
#include <QtGlobal>
#include <memory>

#include "core/base/RegularFile.h"
#include "core/worksheet/PrinterChoice.h"
#include "ui/desktop/LibrarySymbols.h"

namespace quillbee {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait on the server looks at the time left.
constexpr double kCheckSeconds = 0.2;
constexpr double kHundredthsOfMm = 100;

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
  decltype(&cupsCopyDestInfo) copyDestInfo = nullptr;
  decltype(&cupsFreeDestInfo) freeDestInfo = nullptr;
  decltype(&cupsFindDestDefault) findDestDefault = nullptr;
  decltype(&ippGetCollection) getCollection = nullptr;
  decltype(&ippFindAttribute) findAttribute = nullptr;
  decltype(&ippGetInteger) getInteger = nullptr;
  decltype(&cupsCreateJob) createJob = nullptr;
  decltype(&cupsStartDocument) startDocument = nullptr;
  decltype(&cupsWriteRequestData) writeRequestData = nullptr;
  decltype(&cupsFinishDocument) finishDocument = nullptr;
  decltype(&cupsCancelJob2) cancelJob = nullptr;
  decltype(&cupsGetJobs2) getJobs = nullptr;
  decltype(&cupsFreeJobs) freeJobs = nullptr;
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
        findSymbol(library, "cupsFreeDests", c.freeDests) && findSymbol(library, "cupsLastError", c.lastError) &&
        findSymbol(library, "cupsCopyDestInfo", c.copyDestInfo) &&
        findSymbol(library, "cupsFreeDestInfo", c.freeDestInfo) &&
        findSymbol(library, "cupsFindDestDefault", c.findDestDefault) &&
        findSymbol(library, "ippGetCollection", c.getCollection) &&
        findSymbol(library, "ippFindAttribute", c.findAttribute) &&
        findSymbol(library, "ippGetInteger", c.getInteger) && findSymbol(library, "cupsCreateJob", c.createJob) &&
        findSymbol(library, "cupsStartDocument", c.startDocument) &&
        findSymbol(library, "cupsWriteRequestData", c.writeRequestData) &&
        findSymbol(library, "cupsFinishDocument", c.finishDocument) &&
        findSymbol(library, "cupsCancelJob2", c.cancelJob) && findSymbol(library, "cupsGetJobs2", c.getJobs) &&
        findSymbol(library, "cupsFreeJobs", c.freeJobs);
    return all ? &c : nullptr;
  }();
  return loaded;
}

// How long a connection goes on waiting for the server.
struct Deadline {
  Clock::time_point end;
  const JobHandOver* handOver = nullptr;  // where set, a wait that gave up ends the waiting too
  bool passed = false;
};

// Called by the connection whenever the server has been silent for kCheckSeconds: go on
// waiting while the budget lasts and the wait has not given up.
int keepWaiting(http_t*, void* data) {
  auto* deadline = static_cast<Deadline*>(data);
  if (Clock::now() < deadline->end && !(deadline->handOver && deadline->handOver->givenUp())) return 1;
  deadline->passed = true;
  return 0;
}

struct CloseHttp {
  const Cups* c;
  void operator()(http_t* http) const { c->close(http); }
};
using Connection = std::unique_ptr<http_t, CloseHttp>;

// A connection to the server that waits for it as `deadline` says; empty when none was made.
Connection connectToServer(const Cups& c, Deadline& deadline) {
  int cancel = 0;
  const auto msec = std::chrono::duration_cast<std::chrono::milliseconds>(deadline.end - Clock::now()).count();
  Connection http(c.connect(c.server(), c.port(), nullptr, AF_UNSPEC, c.encryption(), 1,
                            static_cast<int>(std::max<long long>(msec, 1)), &cancel),
                  CloseHttp{&c});
  if (http) c.setTimeout(http.get(), kCheckSeconds, keepWaiting, &deadline);
  return http;
}

QString option(const Cups& c, const cups_dest_t& dest, const char* name) {
  return QString::fromUtf8(c.getOption(name, dest.num_options, dest.options));
}

// The queue's default paper from its media-col-default: the size and the margins, in
// hundredths of a millimetre.
std::optional<QueuePaper> defaultPaper(const Cups& c, http_t* http, cups_dest_t* dest) {
  cups_dinfo_t* info = c.copyDestInfo(http, dest);
  if (!info) return std::nullopt;
  std::optional<QueuePaper> paper;
  if (ipp_attribute_t* media = c.findDestDefault(http, dest, info, "media-col")) {
    ipp_t* col = c.getCollection(media, 0);
    ipp_attribute_t* size = col ? c.findAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t* dimensions = size ? c.getCollection(size, 0) : nullptr;
    const auto value = [&c](ipp_t* in, const char* name) {
      ipp_attribute_t* a = in ? c.findAttribute(in, name, IPP_TAG_INTEGER) : nullptr;
      return a ? c.getInteger(a, 0) / kHundredthsOfMm : 0.0;
    };
    QueuePaper p{value(dimensions, "x-dimension"), value(dimensions, "y-dimension"), value(col, "media-left-margin"),
                 value(col, "media-top-margin"),   value(col, "media-right-margin"), value(col, "media-bottom-margin")};
    if (p.width > p.left + p.right && p.height > p.top + p.bottom) paper = p;
  }
  c.freeDestInfo(info);
  return paper;
}

// Whether the queue `printer` holds the job `job` until someone releases it.
bool isHeld(const Cups& c, http_t* http, const QByteArray& printer, int job) {
  cups_job_t* jobs = nullptr;
  const int count = c.getJobs(http, &jobs, printer.constData(), 1, CUPS_WHICHJOBS_ACTIVE);
  bool held = false;
  for (int i = 0; i < count; ++i) {
    if (jobs[i].id == job) held = jobs[i].state == IPP_JSTATE_HELD;
  }
  if (count > 0) c.freeJobs(count, jobs);
  return held;
}

// The printer the user's environment or lpoptions asks for, as CUPS's library looks for it.
QString askedForPrinter() {
  PrinterChoiceSources sources;
  if (qEnvironmentVariableIsSet("LPDEST")) sources.lpdest = qEnvironmentVariable("LPDEST");
  if (qEnvironmentVariableIsSet("PRINTER")) sources.printer = qEnvironmentVariable("PRINTER");
  constexpr qint64 kLpoptionsLimit = 1 << 20;
  const auto read = [](const QString& path) -> std::optional<QByteArray> {
    const FileRead file = readRegularFile(path, kLpoptionsLimit);
    if (file.status != FileRead::Status::Read) return std::nullopt;
    return file.data;
  };
  QString home = qEnvironmentVariable("HOME");
  if (home.isEmpty()) {
    // Without HOME, the library takes the account's home folder.
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir) {
      home = QFile::decodeName(found->pw_dir);
    }
  }
  if (!home.isEmpty()) sources.userLpoptions = read(home + QStringLiteral("/.cups/lpoptions"));
  const QString serverRoot = qEnvironmentVariable("CUPS_SERVERROOT");
  sources.systemLpoptions =
      read((serverRoot.isEmpty() ? QStringLiteral("/etc/cups") : serverRoot) + QStringLiteral("/lpoptions"));
  return askedForPrinterIn(sources);
}

}  // namespace

DefaultPrinter lookUpDefaultPrinter(std::chrono::milliseconds budget) {
  DefaultPrinter found;
  const Cups* c = cups();
  if (!c) return found;  // without CUPS's library there is no print server to ask
  Deadline deadline{Clock::now() + budget};
  const Connection http = connectToServer(*c, deadline);
  if (!http) {
    found.server = Clock::now() >= deadline.end ? DefaultPrinter::Server::Silent : DefaultPrinter::Server::Absent;
    return found;
  }
  // The user's own choice of default (lpoptions, LPDEST, PRINTER) comes first, then the server's.
  const auto freeDest = [c](cups_dest_t* dest) { c->freeDests(1, dest); };
  const std::unique_ptr<cups_dest_t, decltype(freeDest)> dest(c->getNamedDest(http.get(), nullptr, nullptr), freeDest);
  if (deadline.passed) {
    found.server = DefaultPrinter::Server::Silent;
    return found;
  }
  found.server = DefaultPrinter::Server::Answered;
  if (!dest) {
    found.missing = askedForPrinter();
    return found;
  }
  found.name = QString::fromUtf8(dest->name);
  // Only a printer that says so refuses jobs; one that does not give its state is tried.
  found.acceptingJobs = option(*c, *dest, "printer-is-accepting-jobs") != QLatin1String("false");
  found.paused = option(*c, *dest, "printer-state").toInt() == IPP_PSTATE_STOPPED;
  found.paper = defaultPaper(*c, http.get(), dest.get());
  if (deadline.passed) found.server = DefaultPrinter::Server::Silent;
  return found;
}

JobOutcome printPdf(const QString& printer, const QString& title, const QByteArray& pdf, JobHandOver& handOver,
                    std::chrono::milliseconds budget, std::chrono::milliseconds pageBudget,
                    const std::function<void()>& sending) {
  const Cups* c = cups();
  if (!c) return JobOutcome::Failed;
  if (handOver.givenUp()) return JobOutcome::GivenUp;
  Deadline deadline{Clock::now() + budget, &handOver};
  const Connection http = connectToServer(*c, deadline);
  if (!http) return deadline.passed || Clock::now() >= deadline.end ? JobOutcome::Silent : JobOutcome::Failed;
  const QByteArray name = printer.toUtf8();
  // The page is laid out on the queue's paper already: the server is not to scale it again.
  cups_option_t noScaling{const_cast<char*>("print-scaling"), const_cast<char*>("none")};
  const int job = c->createJob(http.get(), name.constData(), title.toUtf8().constData(), 1, &noScaling);
  if (job == 0) {
    if (handOver.givenUp()) return JobOutcome::GivenUp;
    if (deadline.passed) return JobOutcome::Silent;
    return c->lastError() > IPP_STATUS_OK_EVENTS_COMPLETE ? JobOutcome::NotTaken : JobOutcome::Failed;
  }
  if (!handOver.beginSending()) {
    // Too late: the parent has been told the page was not printed. The job goes, unprinted.
    deadline = Deadline{Clock::now() + budget};
    c->cancelJob(http.get(), name.constData(), job, 0);
    return JobOutcome::GivenUp;
  }
  // On its way: the page has its full time from here, as the parent was told it may still print.
  sending();
  deadline = Deadline{Clock::now() + pageBudget};
  if (c->startDocument(http.get(), name.constData(), job, title.toUtf8().constData(), CUPS_FORMAT_PDF, 1) !=
          HTTP_STATUS_CONTINUE ||
      c->writeRequestData(http.get(), pdf.constData(), static_cast<size_t>(pdf.size())) != HTTP_STATUS_CONTINUE) {
    c->finishDocument(http.get(), name.constData());
    return deadline.passed ? JobOutcome::Silent : JobOutcome::Failed;
  }
  const ipp_status_t status = c->finishDocument(http.get(), name.constData());
  if (deadline.passed) return JobOutcome::Silent;
  if (status > IPP_STATUS_OK_EVENTS_COMPLETE) return JobOutcome::NotTaken;
  // A queue may hold what it takes until someone releases it (its job-hold-until default).
  return isHeld(*c, http.get(), name, job) ? JobOutcome::Held : JobOutcome::Taken;
}

}  // namespace quillbee
