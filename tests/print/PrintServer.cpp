/*
 * Gives print tests two servers to talk to: a private cupsd whose one queue writes PDF files, and
 * a socket that accepts connections but never replies. For the real one, start() writes the
 * configuration, launches cupsd, waits until it answers and adds the queue; waitForPdf() then
 * polls for the result, and stop() ends the process. Everything lives in a scratch folder except
 * one cups-pdf configuration file, which stop() removes. Failures come back as text in *why, with
 * extracts from the server's logs once it has been launched.
 */
#include "print/PrintServer.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <cstring>

#include "print/PdfTools.h"

namespace quillbee::test {

namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
// cups-pdf reads the configuration of the queue cups-pdf:/NAME from this folder, always.
const QString kCupsPdfConfigFolder = QStringLiteral("/etc/cups");
constexpr int kPollMs = 50;

// A short write counts as failure, so a full disk does not pass for a written configuration.
bool writeFile(const QString& path, const QByteArray& content) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// A file ending in a line break splits into an extra empty last piece, which counts as a line: for
// "a\nb\n" and 2 lines the result is "b\n". A file that cannot be opened gives an empty result.
QByteArray tail(const QString& path, int lines) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  const QList<QByteArray> all = f.readAll().split('\n');
  return all.mid(std::max<qsizetype>(0, all.size() - lines)).join('\n');
}

}  // namespace

// The scratch folder sits right in /tmp, whatever TMPDIR says: the socket's path must stay
// short, and the server refuses a temporary folder that others may not enter.
PrintServer::PrintServer()
    : root_(QStringLiteral("/tmp/quillbee-cups-XXXXXX")), instance_(QStringLiteral("quillbee-test-%1").arg(getpid())) {
  // The process id in the name keeps test programs running side by side from overwriting each
  // other's file.
  instanceConfig_ = kCupsPdfConfigFolder + QStringLiteral("/cups-pdf-") + instance_ + QStringLiteral(".conf");
}

// Runs before the members are destroyed, so cupsd has been told to end while its scratch folder
// still exists.
PrintServer::~PrintServer() { stop(); }

QString PrintServer::ppd() { return QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"); }

// CUPS_SERVER points the client tools at this server's socket, so they do not reach the machine's
// own print service. Returns an empty string on success, as runTool does.
QString PrintServer::run(const QString& program, const QStringList& arguments, QByteArray* out) {
  return runTool(program, arguments, out, 20000, {QStringLiteral("CUPS_SERVER=") + socket()});
}

// Returns false with the reason in *why at the first step that fails. It does not undo earlier
// steps: a running cupsd and the file in /etc/cups are left for stop(), which the destructor
// calls.
bool PrintServer::start(QString* why) {
  if (geteuid() != 0) {
    *why = QStringLiteral("the real print needs root: the cups-pdf backend runs only under a cupsd started as root");
    return false;
  }
  // Looked for up front, so that a missing package is reported by name and not as an obscure
  // failure halfway through a print.
  for (const QString& needed : {kCupsd, kBackend, ppd(), QStringLiteral("/usr/sbin/lpadmin"),
                                QStringLiteral("/usr/bin/lpstat"), QStringLiteral("/usr/bin/pdftoppm")}) {
    if (!QFileInfo::exists(needed)) {
      *why = needed + QStringLiteral(
                          " is missing (scripts/install-deps.sh installs cups, printer-driver-cups-pdf and "
                          "poppler-utils)");
      return false;
    }
  }
  if (!root_.isValid()) {
    *why = QStringLiteral("no scratch folder for the print server");
    return false;
  }
  // The filters run as the server's own user (lp): they must reach the scratch folder.
  QFile::setPermissions(root_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
  QDir(root_.path()).mkpath(QStringLiteral("log"));
  QDir(root_.path()).mkpath(QStringLiteral("out"));

  const QByteArray files = QStringLiteral(
                               "ServerRoot %1\n"
                               "RequestRoot %1/spool\n"
                               "CacheDir %1/cache\n"
                               "StateDir %1/run\n"
                               "AccessLog %1/log/access_log\n"
                               "ErrorLog %1/log/error_log\n"
                               "PageLog %1/log/page_log\n"
                               "Printcap %1/printcap\n"
                               "SystemGroup root\n"
                               "FileDevice No\n")
                               .arg(root_.path())
                               .toUtf8();
  // The socket is the sole Listen entry, so this server opens no network port and cannot clash
  // with a print service already running.
  const QByteArray server = QStringLiteral(
                                "LogLevel debug\n"
                                "Listen %1\n"
                                "Browsing No\n"
                                "BrowseLocalProtocols none\n"
                                "DefaultAuthType None\n"
                                "WebInterface No\n"
                                "<Location />\n  Order allow,deny\n  Allow localhost\n</Location>\n"
                                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                                .arg(socket())
                                .toUtf8();
  const QByteArray cupsPdf = QStringLiteral(
                                 "Out %1/out\n"
                                 "AnonDirName %1/out\n"
                                 "Spool %1/cups-pdf-spool\n"
                                 "Log %1/log\n"
                                 "LogType 7\n"
                                 "Grp root\n")
                                 .arg(root_.path())
                                 .toUtf8();
  if (!writeFile(path(QStringLiteral("cups-files.conf")), files) ||
      !writeFile(path(QStringLiteral("cupsd.conf")), server)) {
    *why = QStringLiteral("cannot write the print server's configuration in ") + root_.path();
    return false;
  }
  // This file must exist under the instance's name before the first job, because the queue's
  // address below leads the backend to it.
  if (!writeFile(instanceConfig_, cupsPdf)) {
    *why = QStringLiteral("cannot write the cups-pdf configuration ") + instanceConfig_;
    return false;
  }

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // An inherited TMPDIR could name a folder that the server refuses.
  env.remove(QStringLiteral("TMPDIR"));
  cupsd_.setProcessEnvironment(env);
  cupsd_.setProcessChannelMode(QProcess::MergedChannels);
  // With -f cupsd stays in the foreground and remains this process's child. Without it the
  // launched process would end at once, and the checks on cupsd_ would take that for a crash.
  cupsd_.start(kCupsd, {QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("cupsd.conf")),
                        QStringLiteral("-s"), path(QStringLiteral("cups-files.conf"))});
  if (!cupsd_.waitForStarted(10000)) {
    *why = QStringLiteral("cupsd did not start: ") + cupsd_.errorString();
    return false;
  }
  // Ready once it answers on its socket; it normally takes well under two seconds.
  QDeadlineTimer deadline(20000);
  for (;;) {
    // Serves as the pause between tries as well: it returns true only if the server ended within
    // those 50 ms.
    if (cupsd_.waitForFinished(kPollMs)) {
      *why = QStringLiteral("cupsd stopped at once: ") + QString::fromLocal8Bit(cupsd_.readAll()) + errors();
      return false;
    }
    QByteArray out;
    // Testing for the socket first avoids launching lpstat in vain. Its exit code is not enough to
    // go by, so the text must say that the scheduler runs.
    if (QFileInfo::exists(socket()) && run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &out).isEmpty() &&
        out.contains("scheduler is running")) {
      break;
    }
    if (deadline.hasExpired()) {
      *why = QStringLiteral("cupsd did not answer on ") + socket() + QStringLiteral(" within 20 s") + errors();
      return false;
    }
  }
  // The queue has to exist before -d can make it the default. The -E after -p enables it and lets
  // it accept jobs. For process 1234 the address is cups-pdf:/quillbee-test-1234, which matches
  // the configuration file cups-pdf-quillbee-test-1234.conf.
  for (const QStringList& arguments : {QStringList{"-p", "PDF", "-v", "cups-pdf:/" + instance_, "-m",
                                                   "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd", "-o", "PageSize=Letter", "-E"},
                                       QStringList{"-d", "PDF"}}) {
    if (const QString error = run(QStringLiteral("lpadmin"), arguments); !error.isEmpty()) {
      *why = QStringLiteral("cannot set up the PDF queue: ") + error + errors();
      return false;
    }
  }
  return true;
}

// Asks cupsd to end and kills it only if it is still there after 10 seconds. Calling this twice
// does no harm: the second call finds no process and no file.
void PrintServer::stop() {
  if (cupsd_.state() != QProcess::NotRunning) {
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(10000)) {
      cupsd_.kill();
      cupsd_.waitForFinished(2000);
    }
  }
  QFile::remove(instanceConfig_);
}

// Returns the path of the first PDF by name, or an empty string with the reason in *why. The
// deadline is checked between tries, so a slow lpstat call can stretch the wait beyond timeoutMs.
QString PrintServer::waitForPdf(int timeoutMs, QString* why) {
  QDeadlineTimer deadline(timeoutMs);
  QDir out(path(QStringLiteral("out")));
  for (;;) {
    QByteArray pending;
    const QString error = run(QStringLiteral("lpstat"), {QStringLiteral("-o")}, &pending);
    const QFileInfoList pdfs = out.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
    // A PDF can show up while it is still being written, so the queue must be empty too. The check
    // of error matters because a failed lpstat may print nothing, which would look like an empty
    // queue.
    if (error.isEmpty() && pending.trimmed().isEmpty() && !pdfs.isEmpty() && pdfs.first().size() > 0) {
      return pdfs.first().absoluteFilePath();
    }
    if (deadline.hasExpired()) {
      *why = QStringLiteral("no PDF from the queue in time; jobs still waiting: ") +
             QString::fromLocal8Bit(pending).trimmed() + error + errors();
      return QString();
    }
    cupsd_.waitForFinished(kPollMs * 2);  // a pause that also notices the server going away
    if (cupsd_.state() == QProcess::NotRunning) {
      *why = QStringLiteral("cupsd stopped while printing") + errors();
      return QString();
    }
  }
}

// Keeps just the lines marked E, as the server logs at debug level and the rest would bury them.
// Text that is not empty starts with a line break, so callers can append the result to a message
// as it is.
QString PrintServer::errors() const {
  QString text;
  QFile log(root_.filePath(QStringLiteral("log/error_log")));
  if (log.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : log.readAll().split('\n')) {
      if (line.startsWith("E ")) text += QString::fromLocal8Bit(line) + u'\n';
    }
  }
  const QByteArray backend = tail(root_.filePath(QStringLiteral("log/cups-pdf-PDF_log")), 15);
  if (!backend.isEmpty()) text += QStringLiteral("cups-pdf: ") + QString::fromLocal8Bit(backend);
  return text.isEmpty() ? text : QStringLiteral("\n") + text;
}

// Lists what is in the folder now, without looking at the queue, so a file may still be growing
// unless waitForPdf() has succeeded first.
QStringList PrintServer::pdfs() const {
  QStringList files;
  for (const QFileInfo& f :
       QDir(root_.filePath(QStringLiteral("out"))).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
    files << f.absoluteFilePath();
  }
  return files;
}

// Short enough for a socket's name: right in /tmp, whatever TMPDIR says.
SilentPrintServer::SilentPrintServer() : folder_(QStringLiteral("/tmp/quillbee-silent-XXXXXX")) {
  const QByteArray name = QFile::encodeName(socket());
  sockaddr_un address{};
  // The name must leave room for the closing zero, which the zeroed structure supplies: with the
  // 108 bytes Linux has here, 107 is the longest that fits.
  if (!folder_.isValid() || name.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) return;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return;
  // Nothing ever calls accept. The kernel completes connections into the backlog of 16 by itself,
  // so a client connects, sends its request and then waits for a reply that does not come.
  if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd_, 16) != 0) {
    ::close(fd_);
    // Marks the socket as closed, so the destructor does not close that number again after it may
    // have been reused.
    fd_ = -1;
  }
}

SilentPrintServer::~SilentPrintServer() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace quillbee::test
